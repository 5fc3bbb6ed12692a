// SPDX-License-Identifier: MIT

// Instantiates the program's WebAssembly from the module that
// early_compile.js began compiling while the page loaded. Where that could
// not be done, as when a server does not call the file application/wasm,
// the module is made from the file's bytes instead.
Module["instantiateWasm"] = (imports, receiveInstance) => {
  (globalThis.nextyearCompiled ?? Promise.resolve({failure: "early_compile.js did not run"}))
    .then(({module, failure}) => {
      if (module) return WebAssembly.instantiate(module, imports);
      err(`compiling the WebAssembly as it arrived failed (${failure}); compiling it from its bytes`);
      return fetch(wasmBinaryFile, {credentials: "same-origin"})
        .then((response) => response.arrayBuffer())
        .then((bytes) => WebAssembly.instantiate(bytes, imports))
        .then((result) => result.instance);
    })
    .then((instance) => receiveInstance(instance), abort);
  return {};
};
