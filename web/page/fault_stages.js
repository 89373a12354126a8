// Where an arithmetic fault of a run arose: the stage that was computing, the
// quantity that divided by zero, overflowed or went negative under a root, and
// the fields likely at fault. Found from the last question the run asked and
// the figures it reached; the form's values, when the run came from the form,
// name the field itself where the figures cannot.
window.hydroFaultStages = (function () {
  'use strict';

  const questions = window.hydroQuestions;
  const L = window.hydroLang;
  const { decimal } = window.hydroReaderWords;
  const f32 = Math.fround;

  /// The arithmetic faults (their words are arith.<code>).
  const kKinds = ['M6103', 'M6104', 'M6201'];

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

  /// The fields with their values, in the language's style when it is shown.
  function listed(ctx, names) {
    return () => names.map((n) => `${n} = ${L.num(decimal(ctx.inputs[n]))}`).join(', ');
  }

  const losses = ['diameters', 'lengths', 'coefficients', 'fluid'];
  /// A cause: its words' key and values, and the fields it names.
  const said = (key, args, fields) => ({ key: `cause.${key}`, args, fields });

  /// The stages that compute with no question between them, by the last
  /// question asked and the figures reached; the first that fits is taken.
  const kStages = [
    {
      when: (c) => c.last === 'load', key: 'load',
      cause: (c) => said('load', {}, fieldsOf('load', c.actuator)),
    },
    {
      when: (c) => c.last === 'safety' && !c.has('nh'), key: 'pump-power',
      cause: (c) => said('pump-power', {}, [...fieldsOf('safety', c.actuator), ...fieldsOf('load', c.actuator)]),
    },
    {
      when: (c) => c.last === 'safety', key: 'pump-table',
      cause: (c) => (c.code === 'M6103'
        ? said('pressure-zero', { p: decimal(c.v('p')) }, fieldsOf('pressure'))
        : said('pressure-small', { p: decimal(c.v('p')), nh: decimal(c.v('nh')) }, [...fieldsOf('pressure'), ...fieldsOf('safety')])),
    },
    {
      when: (c) => c.last === 'pump', key: 'delivery',
      cause: () => said('pump-large', {}, fieldsOf('pump')),
    },
    {
      when: (c) => c.last === 'speeds', key: 'diameters',
      cause: (c) => {
        if (c.code === 'M6103') {
          const z = fieldsWhere(c, 'speeds', (x) => x === 0);
          return z.known ? said('speed-zero', { list: listed(c, z.names) }, z.names) : said('a-speed-zero', {}, z.names);
        }
        if (c.code === 'M6201') {
          if (c.v('qhd') < 0) return said('delivery-negative', { qhd: decimal(c.v('qhd')) }, fieldsOf('pump'));
          const n = fieldsWhere(c, 'speeds', (x) => x < 0);
          return n.known ? said('speed-negative', { list: listed(c, n.names) }, n.names) : said('a-speed-negative', {}, n.names);
        }
        return said('speed-small', {}, fieldsOf('speeds'));
      },
    },
    {
      when: (c) => c.last === 'diameters', key: 'speeds',
      cause: (c) => {
        if (c.code === 'M6103') {
          const z = fieldsWhere(c, 'diameters', (x) => x === 0);
          return z.known ? said('diameter-zero', { list: listed(c, z.names) }, z.names) : said('a-diameter-zero', {}, z.names);
        }
        // The narrowest tube gives the largest speed.
        const known = fieldsOf('diameters').filter((n) => c.inputs && n in c.inputs);
        const narrowest = known.sort((a, b) => Math.abs(c.inputs[a]) - Math.abs(c.inputs[b]))[0];
        return narrowest
          ? said('diameter-small', { list: listed(c, [narrowest]) }, [narrowest])
          : said('a-diameter-small', {}, fieldsOf('diameters'));
      },
    },
    {
      when: (c) => c.last === 'fluid', key: 'reynolds',
      cause: (c) => {
        if (c.code === 'M6103' && c.v('nyu') === 0) return said('viscosity-zero', {}, ['NЮ']);
        if (c.code === 'M6103') return said('reynolds-zero', { qhd: decimal(c.v('qhd')) }, fieldsOf('pump'));
        return said('viscosity-small', {}, fieldsOf('fluid'));
      },
    },
    {
      when: (c) => c.last === 'lengths', key: 'lengths',
      cause: () => said('lengths', {}, [...fieldsOf('lengths'), 'RG']),
    },
    {
      when: (c) => c.last === 'coefficients' && !c.has('php'), key: 'local',
      cause: () => said('coefficients', {}, fieldsOf('coefficients')),
    },
    {
      when: (c) => c.last === 'coefficients', key: 'motor',
      cause: (c) => {
        if (c.code === 'M6103' && c.v('nm') === 0) return said('nm-zero', {}, ['NM']);
        if (c.code === 'M6103') {
          return said('losses-take', { losses: decimal(f32(c.v('php') + c.v('pcl'))), p: decimal(c.v('p')) },
            ['P', ...losses.flatMap((q) => fieldsOf(q))]);
        }
        return said('displacement-large', {}, [...fieldsOf('load', 'motor'), 'P']);
      },
    },
    {
      when: (c) => c.last === 'mode', key: 'cylinder',
      cause: cylinderCause,
    },
  ];

  /// The cylinder row that faulted: which of its two roots, and why; the row
  /// leads the cause's words.
  function cylinderCause(c) {
    const fi = f32((c.rows + 2) / 10);
    const p = c.v('p'), php = c.v('php'), pcl = c.v('pcl'), f = c.v('f'), v = c.v('v'), qhd = c.v('qhd');
    const ratio = f32(1 - f32(fi * fi));
    const pa = f32(p * 1000000);
    const left = c.mode === 'pushing' ? f32(f32(pa - f32(ratio * pcl)) - php) : f32(f32(f32(pa - php) * ratio) - pcl);
    const divisor = f32(left * 3.1416);
    const force = f32(f * 4000);
    const row = (key, args, fields) => ({ ...said(key, args, fields), row: decimal(fi) });
    const load = fieldsOf('load', 'cylinder');
    const lossFields = ['P', ...losses.flatMap((q) => fieldsOf(q))];
    if (c.code === 'M6104' && !Number.isFinite(force)) return row('force-overflow', { f: decimal(f) }, ['F']);
    if (c.code === 'M6103') {
      if (divisor === 0) return row('dp1-zero', {}, lossFields);
      return row('dp2-speed', { v: decimal(v) }, ['V']);
    }
    if (c.code === 'M6201') {
      if (f32(force / divisor) < 0) {
        if (f < 0) return row('force-negative', { f: decimal(f) }, ['F']);
        if (p <= 0) return row('pressure-not-above', { p: decimal(p) }, ['P']);
        return row('losses-exceed', { left: decimal(left), p: decimal(p), php: decimal(php), pcl: decimal(pcl) }, lossFields);
      }
      if (qhd < 0) return row('dp2-delivery', { qhd: decimal(qhd) }, fieldsOf('pump'));
      return row('dp2-negative', { v: decimal(v) }, ['V']);
    }
    return row('overflow', {}, [...load, 'P']);
  }

  /// The stage, the cause and the fields of an arithmetic fault, or null for
  /// a fault that is not arithmetic: { kind, stage, cause, fields }, each of
  /// the first three a function that gives its words in the page's language.
  /// run: { code, lastQuestion, figures }, inputs: the form's values by field name, or null.
  function explain(run, inputs) {
    if (!kKinds.includes(run.code)) return null;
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
    return {
      kind: () => L.t(`arith.${run.code}`),
      stage: () => L.t(`stage.${stage.key}`),
      cause: () => (cause.row !== undefined ? L.t('cause.row', { fi: cause.row }) : '') + L.t(cause.key, cause.args),
      fields: [...new Set(cause.fields)],
    };
  }

  return { explain };
})();
