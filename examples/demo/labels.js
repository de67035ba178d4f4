'use strict';
// Labels for demo lines whose values do not come from the real computation, so that nobody takes them
// for results: the platform's stand-in filters, and the placeholders of parts not built yet (each logs
// "placeholder <Class>::<member>", which the test kit's log capture shows).

const native = require('../../js/native');

const testkit = native.load('testkit');
const PREFIX = 'placeholder ';

// " [placeholder until built: Class::member, ...]" for the placeholders that ran since the last call.
function placeholders() {
  const names = testkit.logs().map((line) => line.text).filter((text) => text.startsWith(PREFIX));
  testkit.clearLogs();
  const unique = [...new Set(names.map((text) => text.slice(PREFIX.length)))];
  return unique.length ? ` [placeholder until built: ${unique.join(', ')}]` : '';
}

// Forgets what ran before the line to be labelled.
function start() {
  testkit.clearLogs();
}

module.exports = { placeholders, start };
