// The program's questions in the order it asks them, as the form shows them:
// each number's name and unit (the unit's key in the words table; its label,
// the question's and the choices' are there too, by the question's id and the
// field's name; `bare`, a number labelled by its question alone). `integer` marks the two choices, whose answers are integers.
window.hydroQuestions = [
  { id: 'pressure', fields: [{ name: 'P', unit: 'MPa', bare: true }] },
  { id: 'type', choice: 'actuator' },
  { id: 'load', actuator: 'cylinder', fields: [{ name: 'F', unit: 'kN' }, { name: 'V', unit: 'm/s' }] },
  { id: 'load', actuator: 'motor', fields: [{ name: 'M', unit: 'kN*m' }, { name: 'NM', unit: 'rev/s' }] },
  { id: 'safety', fields: [{ name: 'KЗУ' }, { name: 'KЗС' }] },
  { id: 'pump', suggest: 'pump',
    fields: [{ name: 'GH', unit: 'dm3', range: { key: 'range.GH', args: { dm3: 0.032 } } },
      { name: 'NHД', unit: 'rev/s' },
      { name: 'NОБ', range: { key: 'range.NОБ', args: { low: 0, high: 1 } } }] },
  { id: 'speeds', fields: [{ name: 'VВС', unit: 'm/s' }, { name: 'VНП', unit: 'm/s' }, { name: 'VСЛ', unit: 'm/s' }] },
  { id: 'diameters', suggest: 'tube', fields: [{ name: 'D1', unit: 'mm' }, { name: 'D2', unit: 'mm' }, { name: 'D3', unit: 'mm' }] },
  { id: 'fluid', fields: [{ name: 'RG', unit: 'kg/m3' }, { name: 'NЮ', unit: 'cSt (mm2/s)' }] },
  { id: 'lengths', fields: [{ name: 'LВС', unit: 'm' }, { name: 'LНП', unit: 'm' }, { name: 'LСЛ', unit: 'm' }] },
  { id: 'coefficients', fields: [{ name: 'KМНП' }, { name: 'KМСЛ' }] },
  { id: 'mode', choice: 'mode', actuator: 'cylinder' },
];

/// The answers to the two choices, as the program reads them.
window.hydroChoices = {
  actuator: [{ value: 'cylinder', answer: '1' }, { value: 'motor', answer: '2' }],
  mode: [{ value: 'pulling', answer: '3' }, { value: 'pushing', answer: '4' }],
};

/// The words-table key of a question's label.
window.hydroQuestionKey = (q) => (q.id === 'load' ? `question.load.${q.actuator}` : `question.${q.id}`);
