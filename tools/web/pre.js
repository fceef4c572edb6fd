// Runs inside the game's module before it starts (linked with --pre-js): the persistent data folder
// on IndexedDB, the packs of data files, and the hooks the engine calls (Storage.web.cpp).

// Packs are gzip files of entries: u32 name length, name (UTF-8, relative, "/"-separated), u32 size,
// bytes (little-endian). Names come from the download, so each is checked before it becomes a path.
Module.moonpuffsReadPack = function(buffer, root) {
  var view = new DataView(buffer), bytes = new Uint8Array(buffer), at = 0, count = 0;
  var decoder = new TextDecoder();
  while (at < bytes.length) {
    if (at + 4 > bytes.length) throw new Error('pack cut short');
    var n = view.getUint32(at, true); at += 4;
    if (n === 0 || n > 4096 || at + n + 4 > bytes.length) throw new Error('bad pack entry');
    var name = decoder.decode(bytes.subarray(at, at + n)); at += n;
    var size = view.getUint32(at, true); at += 4;
    if (at + size > bytes.length) throw new Error('pack cut short');
    var parts = name.split('/');
    if (name[0] === '/' || parts.some(function(p) { return p === '' || p === '.' || p === '..'; }))
      throw new Error('bad name in pack: ' + name);
    var dir = root;
    for (var i = 0; i < parts.length - 1; ++i) {
      dir = dir === '/' ? '/' + parts[i] : dir + '/' + parts[i];
      try { FS.mkdir(dir); } catch (e) { /* already there */ }
    }
    FS.writeFile((root === '/' ? '' : root) + '/' + name, bytes.subarray(at, at + size));
    at += size;
    ++count;
  }
  return count;
};

Module.moonpuffsFetchPackBytes = function(url) {
  return fetch(url).then(function(response) {
    if (!response.ok) throw new Error(url + ': ' + response.status);
    return new Response(response.body.pipeThrough(new DecompressionStream('gzip'))).arrayBuffer();
  });
};

// A pack fetched while the game runs (a language's narrations); the engine is told when it is in place.
Module.moonpuffsFetchPack = function(name, target, id) {
  if (!/^[A-Za-z0-9_-]+$/.test(name)) { Module._moonpuffs_pack_arrived(id, 0); return; }
  Module.moonpuffsFetchPackBytes('packs/' + name + '.pack').then(function(buffer) {
    try { FS.mkdirTree(target); } catch (e) {}
    Module.moonpuffsReadPack(buffer, target);
    Module._moonpuffs_pack_arrived(id, 1);
  }).catch(function(e) {
    console.error('Pack ' + name + ': ' + e);
    Module._moonpuffs_pack_arrived(id, 0);
  });
};

// Changed files go to IndexedDB after the frame that changed them (a save may rewrite several files),
// one write-back at a time, each in one transaction; a change made while one runs starts another.
(function() {
  var scheduled = false, running = false, again = false;
  function run() {
    scheduled = false;
    if (running) { again = true; return; }
    running = true;
    FS.syncfs(false, function(err) {
      running = false;
      if (err) console.error('Saving to the browser storage failed: ' + err);
      if (Module.onPersisted) Module.onPersisted(!err);
      if (again) { again = false; run(); }
    });
  }
  Module.moonpuffsPersist = function() {
    if (!scheduled) { scheduled = true; setTimeout(run, 0); }
  };
  Module.moonpuffsPersistPending = function() { return scheduled || running || again; };
})();

Module.preRun = Module.preRun || [];
Module.preRun.push(function() {
  // The persistent data folder is $XDG_DATA_HOME/moonpuffs, as on the desktop.
  ENV.XDG_DATA_HOME = '/persist';
  FS.mkdir('/persist');
  FS.mount(IDBFS, {}, '/persist');
  addRunDependency('persist');
  FS.syncfs(true, function(err) {
    if (err) console.error('Reading the browser storage failed: ' + err);
    removeRunDependency('persist');
  });
  // The game's data, its sounds and fonts, at the paths the engine was built with.
  addRunDependency('game-pack');
  Module.moonpuffsFetchPackBytes('packs/game.pack').then(function(buffer) {
    Module.moonpuffsReadPack(buffer, '/');
    removeRunDependency('game-pack');
  }).catch(function(e) {
    console.error('The game could not be loaded: ' + e);
    if (Module.onLoadFailed) Module.onLoadFailed(String(e));
  });
});

// SVG art through resvg (the page sets Module.Resvg before the game starts; SvgDocument.web.cpp).
Module.moonpuffsSvgSize = function(source, out) {
  try {
    var doc = new Module.Resvg(source, {font: {loadSystemFonts: false}});
    HEAPF32[out >> 2] = doc.width;
    HEAPF32[(out >> 2) + 1] = doc.height;
    doc.free();
    return 1;
  } catch (e) {
    console.error('SVG: ' + e);
    return 0;
  }
};

// The root element takes the viewport's size, so that its viewBox and preserveAspectRatio place the
// drawing as the desktop's renderer does (centred and whole, unless the art asks to be stretched). With
// a box (bw x bh) the art is laid out in the box and an outer element scales the box to w x h.
Module.moonpuffsSvgRender = function(source, w, h, bw, bh, out) {
  try {
    var boxed = bw > 0 && bh > 0;
    var lw = boxed ? bw : w, lh = boxed ? bh : h;
    var svg = source.replace(/^\s*(<\?xml[^>]*\?>\s*)?(<!DOCTYPE[^>]*>\s*)?/i, '').replace(/<svg\b[^>]*>/, function(tag) {
      var box = '';
      if (!/\sviewBox\s*=/.test(tag)) {
        // Without a viewBox a larger root would only show more canvas: scale the drawing instead.
        var own = new Module.Resvg(source, {font: {loadSystemFonts: false}});
        box = ' viewBox="0 0 ' + own.width + ' ' + own.height + '"';
        own.free();
      }
      return tag.replace(/\s(width|height)\s*=\s*("[^"]*"|'[^']*')/g, '')
                .replace(/^<svg/, '<svg width="' + lw + '" height="' + lh + '"' + box);
    });
    if (boxed) {
      svg = '<svg xmlns="http://www.w3.org/2000/svg" width="' + w + '" height="' + h + '" viewBox="0 0 ' + bw + ' ' +
            bh + '" preserveAspectRatio="none">' + svg + '</svg>';
    }
    var doc = new Module.Resvg(svg, {font: {loadSystemFonts: false}});
    var img = doc.render();
    var px = img.pixels, iw = img.width, ih = img.height;
    // Rounding may leave the picture a pixel off the viewport: copy what overlaps.
    var cw = Math.min(iw, w), ch = Math.min(ih, h);
    for (var y = 0; y < ch; ++y) HEAPU8.set(px.subarray(y * iw * 4, y * iw * 4 + cw * 4), out + y * w * 4);
    img.free();
    doc.free();
    return 1;
  } catch (e) {
    console.error('SVG: ' + e);
    return 0;
  }
};
