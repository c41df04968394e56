// window.hostBridge, the page's one road to the host. The host embeds this file and injects it
// into the top frame of its own page at document start, calling the function below with its
// settings: `token`, the per-run secret every message carries; `maxDepth`, the deepest nesting
// the host holds; `partLength`, the longest text posted in one message, in UTF-16 code units.
// The file is that one function expression, so the host can call it as it stands.
//
// Posts {token, cmd, args: {key: argument}} for an argument object, or {token, cmd, whole:
// argument} for any other argument value, which stands for itself as the one argument `args`.
// Each argument goes as a text, {kind: "string", text} for a string as it stands and {kind:
// "json", text} for any other value written as JSON here: the host then only reads texts, and
// parses them off its main loop. A text longer than a part goes ahead in parts ({token, part,
// text}, a few on their way at a time, in order) and the argument names it ({kind, part}): WebKit
// hands a message of megabytes over on the host's main loop, which it would hold up for as long.
// Calls are posted in the order they were made; one whose texts go in parts holds later ones
// back until its own message is posted.
//
// Texts reach the host as UTF-8, which has no form for a lone surrogate. One rule holds for
// every text, whole or given in pieces, a string's or JSON: a text whose pieces are well-formed
// UTF-16 goes as it is, and a part never ends between the two halves of a pair; any other goes
// as JSON text with its surrogates escaped, which the host reads as the value it is (and refuses
// a lone surrogate as any string holding one).
//
// The host answers a JSON text of {ok, value | error} as the reply's error message, which
// reaches the page as the message of the rejection. A long one it keeps and answers {answer,
// parts} instead: the page pulls its parts ({token, answer}), each cut between characters. A
// rejection of invoke carries the error text itself, a plain string. An argument nested deeper
// than the host holds is refused here, before posting: the web process does not survive posting
// one that is nested tens of thousands deep. The depth is measured without recursion, each
// object once.
//
// `hostBridge.invokeForJsonPieces(cmd, args)` answers the value as JSON text in the pieces a long
// answer arrived in, never joined here: joining many megabytes at once holds up the page, which
// reads them one after the other. `hostBridge.writtenJson(text)` answers a stand-in for a value
// the page wrote as JSON itself (a long list whose entries it keeps written), its text given
// whole or as pieces to be joined: as an argument, the text goes as it is, neither measured nor
// written again here, and its parts are made from the pieces as they are posted. The host reads
// it as any JSON text, depth bound included. `hostBridge.writtenText(pieces)` answers a stand-in
// for a string given in pieces to be joined (a long text the page made a slice at a time): it
// goes as that string, its parts made from the pieces as they are posted, never joined whole here.
(({ token, maxDepth, partLength }) => {
  const handler = window.webkit.messageHandlers.host;
  const post = handler.postMessage.bind(handler);
  const stringify = JSON.stringify;
  const wellFormed = Function.prototype.call.bind(String.prototype.isWellFormed);
  const tooDeep = (value) => {
    const seen = new Set();
    const waiting = [[value, 1]];
    while (waiting.length > 0) {
      const [item, depth] = waiting.pop();
      if (item === null || typeof item !== "object" || seen.has(item)) continue;
      if (depth > maxDepth) return true;
      seen.add(item);
      for (const key of Object.keys(item)) waiting.push([item[key], depth + 1]);
    }
    return false;
  };
  const writtenJson = new WeakMap();  // stand-in → the pieces of its JSON text
  const writtenText = new WeakMap();  // stand-in → the pieces of its string
  // An empty object standing for the pieces in `map`, which the page cannot change.
  const standIn = (map, pieces) => {
    const made = Object.freeze(Object.create(null));
    map.set(made, pieces);
    return made;
  };
  const commandLabel = (cmd) => (cmd.startsWith("plugin:") && cmd.includes("|") ? cmd.slice(cmd.indexOf("|") + 1) : cmd);
  // A text whose pieces are each well-formed goes as it is; any other (a lone surrogate, or a
  // pair cut between two pieces) goes as JSON text with its surrogates escaped, piece by piece.
  const escapedSurrogates = (piece) => piece.replace(/\p{Cs}/gu, (unit) => `\\u${unit.charCodeAt(0).toString(16)}`);
  const wellFormedText = ({ kind, pieces }) => {
    if (pieces.every(wellFormed)) return { kind, pieces };
    if (kind === "json") return { kind, pieces: pieces.map(escapedSurrogates) };
    return { kind: "json", pieces: ['"', ...pieces.map((piece) => stringify(piece).slice(1, -1)), '"'] };
  };
  // The text of a member given as text (a string, or a stand-in for pieces), else undefined.
  const givenText = (value) => {
    if (typeof value === "string") return { kind: "string", pieces: [value] };
    const json = writtenJson.get(value);
    if (json !== undefined) return { kind: "json", pieces: json };
    const text = writtenText.get(value);
    return text === undefined ? undefined : { kind: "string", pieces: text };
  };
  // The members as texts, or why one cannot be sent.
  const argumentTexts = (cmd, members) => {
    const texts = Object.create(null);
    for (const key of Object.keys(members)) {
      const value = members[key];
      if (value === undefined) continue;  // as JSON leaves it out
      const given = givenText(value);
      if (given !== undefined) {
        texts[key] = wellFormedText(given);
        continue;
      }
      const refusal = (reason) => `invalid args \`${key}\` for command \`${commandLabel(cmd)}\`: ${reason}`;
      if (tooDeep(value)) return { refusal: refusal(`nesting deeper than ${maxDepth} levels`) };
      let text;
      try {
        text = stringify(value);
      } catch {
        text = undefined;
      }
      if (typeof text !== "string") return { refusal: refusal("the value cannot be written as JSON") };
      // JSON.stringify escapes every lone surrogate: its text is well-formed.
      texts[key] = { kind: "json", pieces: [text] };
    }
    return { texts };
  };
  let partsMade = 0;
  const isHighSurrogate = (code) => code >= 0xd800 && code <= 0xdbff;
  // Where each part of a text given in well-formed pieces ends: [piece, offset] after its last
  // unit. A pair is never cut: none spans two pieces, and a cut inside a piece steps back before
  // one.
  const partEnds = (pieces) => {
    const ends = [];
    let piece = 0;
    let offset = 0;
    while (piece < pieces.length) {
      let room = partLength;
      while (room > 0 && piece < pieces.length) {
        const left = pieces[piece].length - offset;
        if (left <= room) {
          room -= left;
          piece += 1;
          offset = 0;
        } else {
          offset += room;
          if (isHighSurrogate(pieces[piece].charCodeAt(offset - 1))) offset -= 1;  // the part still holds a unit
          room = 0;
        }
      }
      ends.push([piece, offset]);
    }
    return ends;
  };
  // The text from one [piece, offset] to another.
  const textBetween = (pieces, [fromPiece, fromOffset], [toPiece, toOffset]) => {
    if (fromPiece === toPiece) return pieces[fromPiece].slice(fromOffset, toOffset);
    const taken = [pieces[fromPiece].slice(fromOffset)];
    for (let piece = fromPiece + 1; piece < toPiece; piece++) taken.push(pieces[piece]);
    if (toPiece < pieces.length) taken.push(pieces[toPiece].slice(0, toOffset));
    return taken.join("");
  };
  // What the call sends for the argument, and the parts to post first, each made as it is
  // posted: a long text given in pieces is never joined whole.
  const inParts = ({ kind, pieces }) => {
    const length = pieces.reduce((sum, piece) => sum + piece.length, 0);
    if (length <= partLength) return { sent: { kind, text: pieces.join("") }, parts: [] };
    const part = String(++partsMade);
    const ends = partEnds(pieces);
    const parts = ends.map((end, index) => () => ({ token, part, text: textBetween(pieces, ends[index - 1] ?? [0, 0], end) }));
    return { sent: { kind, part }, parts };
  };
  const noAnswer = () => {
    throw "the host gave no answer";
  };
  // Asks for `total` things in order, `inFlight` at a time, and answers them in that order: the
  // host handles messages in the order they were posted, and a few on their way hide the time
  // each one takes to travel without handing the host's main loop a long burst of them at once.
  const inFlight = 4;
  const inOrder = async (total, ask) => {
    const results = new Array(total);
    let next = 0;
    const lane = async () => {
      while (next < total) {
        const index = next++;
        results[index] = await ask(index);
      }
    };
    await Promise.all(Array.from({ length: Math.min(inFlight, total) }, lane));
    return results;
  };
  // A long answer the host keeps: its parts, pulled in order, each message answered with the next.
  const pulled = ({ answer, parts }) => {
    const pull = () => post({ token, answer }).then(noAnswer, (failure) => failure.message);
    return inOrder(parts, pull);
  };
  // What the host answered: the value, or for `asText` the value as JSON text in pieces; a long
  // answer's value is then left as the host wrote it, in the parts it came in.
  const valueHead = '{"ok":true,"value":';
  const valuePieces = (pieces) => {
    const last = pieces.length - 1;
    pieces[0] = pieces[0].slice(valueHead.length);
    pieces[last] = pieces[last].slice(0, -1);
    return pieces;
  };
  const answerOf = (posted, asText = false) => posted.then(noAnswer, async (failure) => {
    let reply;
    try {
      reply = JSON.parse(failure.message);
      if (typeof reply.answer === "string") {
        const pieces = await pulled(reply);
        if (asText && pieces[0].startsWith(valueHead)) return valuePieces(pieces);
        reply = JSON.parse(pieces.join(""));
      }
    } catch (error) {
      throw String(typeof error === "string" ? error : failure);
    }
    if (reply.ok) return asText ? [stringify(reply.value)] : reply.value;
    throw reply.error;
  });
  let allPosted = Promise.resolve();
  let holding = 0;
  const postInOrder = (parts, call, asText) => {
    if (holding === 0 && parts.length === 0) return answerOf(post(call), asText);
    holding += 1;
    // Settles once the call's message is posted, with its answer wrapped so as not to wait for it.
    const posted = allPosted.then(async () => {
      await inOrder(parts.length, (index) => answerOf(post(parts[index]())));
      return [answerOf(post(call), asText)];
    });
    const released = () => {
      holding -= 1;
    };
    allPosted = posted.then(released, released);
    return posted.then(([answer]) => answer);
  };
  const send = (cmd, args, asText) => {
    const name = String(cmd);
    const given = args === undefined ? {} : args;
    const isObject = given !== null && typeof given === "object" && !Array.isArray(given);
    const { texts, refusal } = argumentTexts(name, isObject ? given : { args: given });
    if (refusal !== undefined) return Promise.reject(refusal);
    const sent = Object.create(null);
    const parts = [];
    for (const key of Object.keys(texts)) {
      const split = inParts(texts[key]);
      sent[key] = split.sent;
      parts.push(...split.parts);
    }
    const call = isObject ? { token, cmd: name, args: sent } : { token, cmd: name, whole: sent.args };
    return postInOrder(parts, call, asText);
  };
  const bridge = {
    invoke: (cmd, args) => send(cmd, args, false),
    invokeForJsonPieces: (cmd, args) => send(cmd, args, true),
    writtenJson: (text) => standIn(writtenJson, Array.isArray(text) ? text.map(String) : [String(text)]),
    writtenText: (pieces) => standIn(writtenText, Array.from(pieces, String)),
    closeRequestedListener: null,
  };
  Object.defineProperty(window, "hostBridge", { value: bridge, enumerable: false, configurable: false, writable: false });
})
