// Measures the browser build in headless Chromium: download sizes (raw and gzipped), time from the start
// of the page load to the first frame and to a playable table, the game's work per frame while a card is
// dragged by touch, and memory. The load times are also given as a ratio to a baseline measured in the same
// run: a bare page on the same server that fetches the same three files and compiles the wasm, without
// running the game. Usage: node bench/web_bench.mjs [WEB_DIR] [ROUNDS]
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { Browser } from '../tools/web/browser.mjs';
import { serve } from '../tools/web/serve.mjs';
import { GamePage } from '../tests/web/game_page.mjs';

const webDir = process.argv[2] || 'build/web';
const rounds = Number(process.argv[3] || 3);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const mib = (bytes) => (bytes / 1048576).toFixed(2);

for (const file of ['solitaire.js', 'solitaire.wasm', 'solitaire.data']) {
  const bytes = readFileSync(join(webDir, file));
  console.log(`size ${file}: ${mib(bytes.length)} MiB, gzipped ${mib(gzipSync(bytes, { level: 9 }).length)} MiB`);
}
writeFileSync(join(webDir, 'baseline.html'), `<!doctype html><script>
  const t0 = performance.now();
  Promise.all([fetch('solitaire.js').then((r) => r.text()), fetch('solitaire.data').then((r) => r.arrayBuffer()),
    WebAssembly.compileStreaming(fetch('solitaire.wasm'))]).then(() => { window.done = performance.now() - t0; });
</script>`);

const server = await serve(webDir, 0);
const base = `http://127.0.0.1:${server.address().port}/`;
const firstFrame = [];
const playable = [];
const baseline = [];
let frameTimes = [];
let memory = {};
for (let round = 0; round < rounds; ++round) {
  // A fresh browser each round: nothing cached, an empty IndexedDB.
  const browser = await Browser.launch();
  try {
    const raw = await browser.newPage();
    await raw.open({ width: 720, height: 1280 });
    await raw.goto(base + 'baseline.html');
    baseline.push(await raw.waitFor('window.done', 60000));

    const page = new GamePage(await browser.newPage());
    await page.open({ width: 720, height: 1280 });
    await page.goto(base + '?seed=7&now=2026-12-22+09:00:00');
    await page.waitForFirstFrame();
    firstFrame.push(await page.page.evaluate('performance.now()'));
    await page.waitForTable();
    playable.push(await page.page.evaluate('performance.now()'));
    if (round === rounds - 1) {
      await page.dealByTouch();
      const state = await page.state();
      const top = state.piles[13].cards.at(-1).card;
      await page.page.evaluate('Module.ccall("solitaire_take_frame_times", "string"); true');
      // The last column's top card held and moved about for 120 frames, then put back.
      const drag = await page.gesture(`dragcard ${top[1]} ${top[0]} 13`);
      const [start] = drag[0];
      await page.page.touch('down', start.x, start.y);
      for (let step = 0; step < 120; ++step) {
        await page.page.touch('move', start.x - 200 * Math.sin(step / 20), start.y + 300 * (1 - Math.cos(step / 20)));
        await page.nextFrames(1);
      }
      await page.page.touch('up', start.x, start.y);
      frameTimes = (await page.page.evaluate('Module.ccall("solitaire_take_frame_times", "string")'))
        .split(',').filter(Boolean).map(Number);
      memory = await page.page.evaluate(`({ wasm: Module.HEAP8.length, js: performance.memory ? performance.memory.usedJSHeapSize : 0 })`);
    }
  } finally {
    await browser.close();
  }
}
server.close();
const ratio = (value) => (value / median(baseline)).toFixed(2);
console.log(`baseline (fetch the three files, compile the wasm): ${median(baseline).toFixed(0)} ms`);
console.log(`page load to first frame: ${median(firstFrame).toFixed(0)} ms (x${ratio(median(firstFrame))} the baseline)`);
console.log(`page load to playable table: ${median(playable).toFixed(0)} ms (x${ratio(median(playable))} the baseline)`);
const sorted = [...frameTimes].sort((a, b) => a - b);
console.log(`frame work while dragging: ${frameTimes.length} frames, median ${median(frameTimes).toFixed(2)} ms, ` +
  `95th percentile ${sorted[Math.floor(sorted.length * 0.95)]?.toFixed(2)} ms`);
console.log(`memory: wasm heap ${mib(memory.wasm)} MiB, JavaScript heap ${mib(memory.js)} MiB`);
