// SPDX-License-Identifier: MIT

// Starts compiling the program's WebAssembly as soon as the page has this
// small script, while the program's own, larger script is still on its way,
// so that the program's script need only instantiate the module
// (instantiate.js). The promise never fails: it holds the module, or why
// it could not be compiled as it arrived.
globalThis.nextyearCompiled = WebAssembly.compileStreaming(
  fetch("Nextyear.wasm", {credentials: "same-origin"}))
  .then((module) => ({module}), (failure) => ({failure}));
