// Linked before the module's own code: the module's WebAssembly, compressed
// with gzip and in base64, is put in place of the text below by
// embed/embed_module.mjs, and unpacked here by the runtime's own
// DecompressionStream (browsers and Node 18 on), so that the one script holds
// it and loads from file:// as from a server, in the page, a worker or Node.
Module['instantiateWasm'] = function (imports, receive) {
  var packed = Uint8Array.from(atob('@HYDRODRIVE_WASM_GZIP_BASE64@'), function (c) { return c.charCodeAt(0); });
  new Response(new Blob([packed]).stream().pipeThrough(new DecompressionStream('gzip'))).arrayBuffer()
    .then(function (bytes) { return WebAssembly.instantiate(bytes, imports); })
    .then(function (made) { receive(made.instance, made.module); }, function (e) { readyPromiseReject(e); });
  return {};
};
