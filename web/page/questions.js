// The program's questions in the order it asks them, as the form shows them:
// a Russian label with its unit and range and a short English hint for each
// number. `integer` marks the two choices, whose answers are integers.
window.hydroQuestions = [
  { id: 'pressure', label: 'Номинальное давление', hint: 'Nominal pressure',
    fields: [{ name: 'P', unit: 'МПа', hint: 'MPa' }] },
  { id: 'type', choice: 'actuator', label: 'Тип гидродвигателя', hint: 'Actuator type' },
  { id: 'load', actuator: 'cylinder', label: 'Нагрузка гидроцилиндра', hint: 'Cylinder load',
    fields: [{ name: 'F', label: 'Усилие на штоке', hint: 'force on the rod, kN', unit: 'кН' },
      { name: 'V', label: 'Скорость штока', hint: 'rod speed, m/s', unit: 'м/с' }] },
  { id: 'load', actuator: 'motor', label: 'Нагрузка гидромотора', hint: 'Motor load',
    fields: [{ name: 'M', label: 'Крутящий момент', hint: 'torque, kN·m', unit: 'кН·м' },
      { name: 'NM', label: 'Частота вращения вала', hint: 'shaft frequency, rev/s', unit: 'об/с' }] },
  { id: 'safety', label: 'Коэффициенты запаса', hint: 'Safety factors',
    fields: [{ name: 'KЗУ', label: 'по усилию', hint: 'on force' },
      { name: 'KЗС', label: 'по скорости', hint: 'on speed' }] },
  { id: 'pump', label: 'Выбранный насос', hint: 'Chosen pump (see the displacement table of a run)', suggest: 'pump',
    fields: [{ name: 'GH', label: 'Рабочий объём', unit: 'дм³', range: '32 см³ = 0.032 дм³',
      hint: 'displacement in dm³: 32 cm³ = 0.032 dm³' },
    { name: 'NHД', label: 'Частота вращения вала', hint: 'shaft frequency, rev/s (1500 rev/min = 25 rev/s)', unit: 'об/с' },
    { name: 'NОБ', label: 'Объёмный КПД', range: 'от 0 до 1', hint: 'volumetric efficiency, 0 to 1' }] },
  { id: 'speeds', label: 'Скорости жидкости в линиях, м/с', hint: 'Fluid speeds in the lines, m/s',
    fields: [{ name: 'VВС', label: 'всасывающая', hint: 'suction, m/s', unit: 'м/с' },
      { name: 'VНП', label: 'напорная', hint: 'pressure, m/s', unit: 'м/с' },
      { name: 'VСЛ', label: 'сливная', hint: 'drain, m/s', unit: 'м/с' }] },
  { id: 'diameters', label: 'Внутренние диаметры труб по ГОСТ 8734-75, мм', hint: 'Inner tube diameters, mm', suggest: 'tube',
    fields: [{ name: 'D1', label: 'всасывающая', hint: 'suction, mm', unit: 'мм' },
      { name: 'D2', label: 'напорная', hint: 'pressure, mm', unit: 'мм' },
      { name: 'D3', label: 'сливная', hint: 'drain, mm', unit: 'мм' }] },
  { id: 'fluid', label: 'Рабочая жидкость', hint: 'Working fluid',
    fields: [{ name: 'RG', label: 'Плотность', hint: 'density, kg/m³', unit: 'кг/м³' },
      { name: 'NЮ', label: 'Кинематическая вязкость', hint: 'kinematic viscosity, cSt = mm²/s', unit: 'сСт (мм²/с)' }] },
  { id: 'lengths', label: 'Длины гидролиний, м', hint: 'Line lengths, m',
    fields: [{ name: 'LВС', label: 'всасывающая', hint: 'suction, m', unit: 'м' },
      { name: 'LНП', label: 'напорная', hint: 'pressure, m', unit: 'м' },
      { name: 'LСЛ', label: 'сливная', hint: 'drain, m', unit: 'м' }] },
  { id: 'coefficients', label: 'Суммы коэффициентов местных сопротивлений', hint: 'Sums of the local resistance coefficients',
    fields: [{ name: 'KМНП', label: 'напорная линия', hint: 'pressure line' },
      { name: 'KМСЛ', label: 'сливная линия', hint: 'drain line' }] },
  { id: 'mode', choice: 'mode', actuator: 'cylinder', label: 'Режим работы гидроцилиндра', hint: 'Cylinder working mode' },
];

/// The answers to the two choices, as the program reads them.
window.hydroChoices = {
  actuator: [{ value: 'cylinder', answer: '1', label: 'Гидроцилиндр', hint: 'hydraulic cylinder' },
    { value: 'motor', answer: '2', label: 'Гидромотор', hint: 'hydraulic motor' }],
  mode: [{ value: 'pulling', answer: '3', label: 'На втягивание', hint: 'pulling' },
    { value: 'pushing', answer: '4', label: 'На выталкивание', hint: 'pushing' }],
};
