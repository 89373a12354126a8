// Where an arithmetic fault of a run arose: the stage that was computing, the
// quantity that divided by zero, overflowed or went negative under a root, and
// the fields likely at fault. Found from the last question the run asked and
// the figures it reached; the form's values, when the run came from the form,
// name the field itself where the figures cannot.
window.hydroFaultStages = (function () {
  'use strict';

  const questions = window.hydroQuestions;
  const shortest = (v) => window.hydroReaderWords.shortest(v);
  const f32 = Math.fround;

  /// The arithmetic faults, in words.
  const kKinds = {
    M6103: { ru: 'деление на ноль', en: 'division by zero' },
    M6104: { ru: 'переполнение: результат больше 3.4E38 по модулю', en: 'overflow: a result beyond 3.4E38' },
    M6201: { ru: 'корень из отрицательного числа', en: 'square root of a negative number' },
  };

  /// The field names of a question for an actuator, in the form's order.
  function fieldsOf(id, actuator) {
    const q = questions.find((x) => x.id === id && (!x.actuator || x.actuator === actuator));
    return q && q.fields ? q.fields.map((f) => f.name) : [];
  }

  /// Fields of a question whose value read from the form meets a test; all of
  /// them when the form's values are not known.
  function fieldsWhere(ctx, id, test) {
    const names = fieldsOf(id, ctx.actuator);
    if (!ctx.inputs) return { names, known: false };
    const found = names.filter((n) => n in ctx.inputs && test(ctx.inputs[n]));
    return found.length ? { names: found, known: true } : { names, known: false };
  }

  function listed(ctx, names) {
    return names.map((n) => `${n} = ${shortest(ctx.inputs[n])}`).join(', ');
  }

  const losses = ['diameters', 'lengths', 'coefficients', 'fluid'];

  /// The stages that compute with no question between them, by the last
  /// question asked and the figures reached; the first that fits is taken.
  const kStages = [
    {
      when: (c) => c.last === 'load',
      ru: 'полезная мощность гидродвигателя: NГЦ = F × V (гидромотор: NГM = M × NM × 6.2832)',
      en: 'the useful power: F × V (motor: M × NM × 6.2832)',
      cause: (c) => ({ ru: 'произведение нагрузки слишком велико', en: 'the product of the load is too large', fields: fieldsOf('load', c.actuator) }),
    },
    {
      when: (c) => c.last === 'safety' && !c.has('nh'),
      ru: 'мощность насоса: NH = NГ × KЗУ × KЗС',
      en: 'the pump power: NH = NG × KZU × KZC',
      cause: (c) => ({ ru: 'коэффициенты запаса или нагрузка слишком велики', en: 'the safety factors or the load are too large',
        fields: [...fieldsOf('safety', c.actuator), ...fieldsOf('load', c.actuator)] }),
    },
    {
      when: (c) => c.last === 'safety',
      ru: 'таблица рабочих объёмов насоса: G = NH / (P × N) делит мощность насоса на давление',
      en: 'the pump displacement table: G = NH / (P × N) divides the pump power by the pressure',
      cause: (c) => (c.code === 'M6103'
        ? { ru: `давление P = ${shortest(c.v('p'))}: делитель P × N равен нулю`, en: 'P × N is zero', fields: fieldsOf('pressure') }
        : { ru: `давление P = ${shortest(c.v('p'))} слишком мало при мощности NH = ${shortest(c.v('nh'))}`,
          en: 'the pressure is too small for the pump power', fields: [...fieldsOf('pressure'), ...fieldsOf('safety')] }),
    },
    {
      when: (c) => c.last === 'pump',
      ru: 'подача насоса: QHД = GH × NHД × NОБ',
      en: 'the pump delivery: QHD = GH × NHD × NOB',
      cause: (c) => ({ ru: 'данные насоса слишком велики', en: 'the pump figures are too large', fields: fieldsOf('pump') }),
    },
    {
      when: (c) => c.last === 'speeds',
      ru: 'диаметры линий: DВС = √(QHД × 0.004 / (VВС × 3.1416)) × 1000, корень из подачи над скоростью',
      en: 'the line diameters: the root of the delivery over the speed',
      cause: (c) => {
        if (c.code === 'M6103') {
          const z = fieldsWhere(c, 'speeds', (x) => x === 0);
          return { ru: z.known ? `скорость ${listed(c, z.names)}: деление на ноль` : 'одна из скоростей равна 0',
            en: 'a line speed is zero', fields: z.names };
        }
        if (c.code === 'M6201') {
          if (c.v('qhd') < 0) return { ru: `подача QHД = ${shortest(c.v('qhd'))} отрицательна`, en: 'the delivery is negative', fields: fieldsOf('pump') };
          const n = fieldsWhere(c, 'speeds', (x) => x < 0);
          return { ru: n.known ? `скорость ${listed(c, n.names)} отрицательна` : 'одна из скоростей отрицательна',
            en: 'a line speed is negative', fields: n.names };
        }
        return { ru: 'скорость слишком мала', en: 'a speed is too small', fields: fieldsOf('speeds') };
      },
    },
    {
      when: (c) => c.last === 'diameters',
      ru: 'скорости в трубах: V1 = QHД × 0.004 / ((D1 × 0.001)² × 3.1416), подача над площадью трубы',
      en: 'the actual speeds: the delivery over the tube area',
      cause: (c) => {
        if (c.code === 'M6103') {
          const z = fieldsWhere(c, 'diameters', (x) => x === 0);
          return { ru: z.known ? `диаметр ${listed(c, z.names)}: деление на ноль` : 'один из диаметров равен 0',
            en: 'a tube diameter is zero', fields: z.names };
        }
        // The narrowest tube gives the largest speed.
        const known = fieldsOf('diameters').filter((n) => c.inputs && n in c.inputs);
        const narrowest = known.sort((a, b) => Math.abs(c.inputs[a]) - Math.abs(c.inputs[b]))[0];
        return narrowest
          ? { ru: `диаметр ${listed(c, [narrowest])} слишком мал`, en: 'a tube diameter is too small', fields: [narrowest] }
          : { ru: 'диаметр трубы слишком мал', en: 'a tube diameter is too small', fields: fieldsOf('diameters') };
      },
    },
    {
      when: (c) => c.last === 'fluid',
      ru: 'числа Рейнольдса и коэффициенты Дарси: RE = V × D × 1000 / NЮ, при RE ≤ 2320 L = 75 / RE',
      en: 'the Reynolds numbers RE = V × D × 1000 / NYU and the Darcy coefficients, 75 / RE when laminar',
      cause: (c) => {
        if (c.code === 'M6103' && c.v('nyu') === 0) return { ru: 'вязкость NЮ = 0: деление на ноль', en: 'the viscosity is zero', fields: ['NЮ'] };
        if (c.code === 'M6103') {
          return { ru: `число Рейнольдса равно 0 (подача QHД = ${shortest(c.v('qhd'))}), и 75 / RE делит на ноль`,
            en: 'a Reynolds number is zero (no delivery), and 75 / RE divides by it', fields: fieldsOf('pump') };
        }
        return { ru: 'вязкость NЮ слишком мала', en: 'the viscosity is too small', fields: fieldsOf('fluid') };
      },
    },
    {
      when: (c) => c.last === 'lengths',
      ru: 'потери по длине: PLВС = V1² × L1 × LВС / (D1 × 0.002) × RG',
      en: 'the losses along the lines',
      cause: (c) => ({ ru: 'длины или плотность слишком велики', en: 'the lengths or the density are too large',
        fields: [...fieldsOf('lengths'), 'RG'] }),
    },
    {
      when: (c) => c.last === 'coefficients' && !c.has('php'),
      ru: 'местные потери: PMНП = V2² × RG × KМНП / 2, и суммы потерь PHП, PCЛ',
      en: 'the local losses and the total losses',
      cause: (c) => ({ ru: 'коэффициенты местных сопротивлений слишком велики', en: 'the coefficients are too large',
        fields: fieldsOf('coefficients') }),
    },
    {
      when: (c) => c.last === 'coefficients',
      ru: 'рабочий объём гидромотора: GГM1 = M × 6.2832 / (P − (PHП + PCЛ) × 0.000001), GГM2 = QHД / NM',
      en: 'the motor displacement: M × 6.2832 / (P less the losses), and QHD / NM',
      cause: (c) => {
        if (c.code === 'M6103' && c.v('nm') === 0) return { ru: 'частота вращения NM = 0: GГM2 = QHД / NM делит на ноль', en: 'NM is zero', fields: ['NM'] };
        if (c.code === 'M6103') {
          return { ru: `потери PHП + PCЛ = ${shortest(f32(c.v('php') + c.v('pcl')))} Па съедают всё давление P = ${shortest(c.v('p'))} МПа`,
            en: 'the losses take the whole nominal pressure', fields: ['P', ...losses.flatMap((q) => fieldsOf(q))] };
        }
        return { ru: 'рабочий объём слишком велик', en: 'the displacement is too large', fields: [...fieldsOf('load', 'motor'), 'P'] };
      },
    },
    {
      when: (c) => c.last === 'mode',
      ru: 'таблица гидроцилиндра: DП1 — корень из усилия над давлением за вычетом потерь, DП2 — корень из подачи над скоростью штока',
      en: 'the cylinder table: DP1 from the force and the pressure less the losses, DP2 from the delivery and the rod speed',
      cause: cylinderCause,
    },
  ];

  /// The cylinder row that faulted: which of its two roots, and why.
  function cylinderCause(c) {
    const fi = f32((c.rows + 2) / 10);
    const p = c.v('p'), php = c.v('php'), pcl = c.v('pcl'), f = c.v('f'), v = c.v('v'), qhd = c.v('qhd');
    const ratio = f32(1 - f32(fi * fi));
    const pa = f32(p * 1000000);
    const left = c.mode === 'pushing' ? f32(f32(pa - f32(ratio * pcl)) - php) : f32(f32(f32(pa - php) * ratio) - pcl);
    const divisor = f32(left * 3.1416);
    const force = f32(f * 4000);
    const row = `строка FI = ${shortest(fi)}: `;
    const load = fieldsOf('load', 'cylinder');
    const lossFields = ['P', ...losses.flatMap((q) => fieldsOf(q))];
    if (c.code === 'M6104' && !Number.isFinite(force)) {
      return { ru: `${row}F × 4000 больше 3.4E38: усилие F = ${shortest(f)} слишком велико`, en: 'F × 4000 overflows', fields: ['F'] };
    }
    if (c.code === 'M6103') {
      if (divisor === 0) return { ru: `${row}DП1: давление за вычетом потерь равно 0`, en: 'DP1: the losses take the whole pressure', fields: lossFields };
      return { ru: `${row}DП2 делит на скорость штока V = ${shortest(v)}`, en: 'DP2 divides by the rod speed', fields: ['V'] };
    }
    if (c.code === 'M6201') {
      if (f32(force / divisor) < 0) {
        if (f < 0) return { ru: `${row}DП1: усилие F = ${shortest(f)} отрицательно`, en: 'DP1: the force is negative', fields: ['F'] };
        if (p <= 0) return { ru: `${row}DП1: давление P = ${shortest(p)} МПа не больше нуля`, en: 'DP1: the pressure is not above zero', fields: ['P'] };
        return { ru: `${row}DП1: давление за вычетом потерь ${shortest(left)} Па отрицательно (P = ${shortest(p)} МПа, PHП = ${shortest(php)} Па, PCЛ = ${shortest(pcl)} Па)`,
          en: 'DP1: the losses exceed the pressure', fields: lossFields };
      }
      if (qhd < 0) return { ru: `${row}DП2: подача QHД = ${shortest(qhd)} отрицательна`, en: 'DP2: the delivery is negative', fields: fieldsOf('pump') };
      return { ru: `${row}DП2: скорость штока V = ${shortest(v)} отрицательна`, en: 'DP2: the rod speed is negative', fields: ['V'] };
    }
    return { ru: `${row}значение слишком велико`, en: 'a value overflows', fields: [...load, 'P'] };
  }

  /// The stage, the cause and the fields of an arithmetic fault, or null for
  /// a fault that is not arithmetic. run: { code, lastQuestion, figures },
  /// inputs: the form's values by field name, or null.
  function explain(run, inputs) {
    const kind = kKinds[run.code];
    if (!kind) return null;
    const figures = run.figures;
    const values = {};
    for (const [name, value] of Object.entries(figures.values || {})) values[name] = value;
    const ctx = {
      code: run.code, last: run.lastQuestion, actuator: figures.actuator || 'cylinder', mode: figures.mode,
      rows: (figures.cylinderTable || []).length, inputs,
      has: (name) => name in values, v: (name) => (name in values ? values[name] : NaN),
    };
    const stage = kStages.find((s) => s.when(ctx));
    if (!stage) return null;
    const cause = stage.cause(ctx);
    return { kind, stage: { ru: stage.ru, en: stage.en }, cause: { ru: cause.ru, en: cause.en }, fields: [...new Set(cause.fields)] };
  }

  return { explain };
})();
