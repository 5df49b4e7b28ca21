// The browser build in headless Chromium, played by touch as a phone player would: the page loads, the
// start-up scene gives way to the table, a seeded deal is dealt with the menu's buttons and comes out as
// the desktop build deals it (the same cards, and a screenshot that matches the desktop's at the same
// size), the first third of the winning line is played and the tab crashes (nothing saved on the way
// out), the game comes back from IndexedDB at its last move; the second third is played, the page goes
// to the background and is reloaded, the game comes back again, and the rest of the line wins it.
// Usage: node browser_test.mjs WEB_DIR SOLITAIRE PLAYSCRIPT SHOTCHECK WORK_DIR
// (SOLITAIRE, PLAYSCRIPT and SHOTCHECK are the desktop build's programs.)
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { Browser } from '../../tools/web/browser.mjs';
import { serve } from '../../tools/web/serve.mjs';
import { GamePage } from './game_page.mjs';

const [webDir, solitaire, playscript, shotcheck, workArg] = process.argv.slice(2);
const work = resolve(workArg);
const width = 720;
const height = 1280;
const seed = 7;
const now = '2026-12-22 09:00:00';
const dealLines = ['button uiGameBtn', 'button uiNewGameBtn', 'wait 4'];

let failures = 0;
let passes = 0;
function check(what, ok, detail = '') {
  console.log(`${ok ? 'ok' : 'FAILED'}: ${what}${detail ? ' (' + detail + ')' : ''}`);
  ok ? ++passes : ++failures;
  return ok;
}
// Only the cards matter: the score and clock run on each build's own time.
const piles = (state) => JSON.stringify(state.piles);

rmSync(work, { recursive: true, force: true });
mkdirSync(work, { recursive: true });

// The desktop build deals the same seed at the same size: its picture and its table are the reference.
writeFileSync(join(work, 'deal.txt'), [...dealLines, `screenshot ${work}/desktop-deal.png`,
  `state ${work}/dealt.json`].join('\n') + '\n');
execFileSync(solitaire, ['--headless', '--seed', String(seed), '--now', now, '--window', `${width}x${height}`,
  '--data-dir', join(work, 'desktop'), '--script', join(work, 'deal.txt')], { stdio: ['ignore', 'ignore', 'inherit'] });
const dealt = JSON.parse(readFileSync(join(work, 'dealt.json'), 'utf8'));
const line = execFileSync(playscript, [join(work, 'dealt.json')], { encoding: 'utf8' })
  .split('\n').map((text) => text.trim()).filter(Boolean);
const moves = line.filter((text) => !text.startsWith('wait'));
// The line is cut after a move (and its waits), at a third and at two thirds.
const cutAfter = (fraction) => {
  let cut = line.findIndex((text, i) => i >= line.length * fraction && !text.startsWith('wait'));
  while (cut + 1 < line.length && line[cut + 1].startsWith('wait')) {
    ++cut;
  }
  return cut + 1;
};
const thirds = [line.slice(0, cutAfter(1 / 3)), line.slice(cutAfter(1 / 3), cutAfter(2 / 3)), line.slice(cutAfter(2 / 3))];

const server = await serve(webDir, 0);
const browser = await Browser.launch();
const page = new GamePage(await browser.newPage());
try {
  await page.open({ width, height });
  const url = `http://127.0.0.1:${server.address().port}/?seed=${seed}&now=${encodeURIComponent(now)}`;
  await page.goto(url);
  await page.waitForFirstFrame();
  check('the page loads and draws', true);
  await page.waitForTable();
  check('the start-up scene gives way to the table', true);

  await page.dealByTouch();
  const fresh = await page.state();
  check('the deal by touch deals the cards the desktop deals for the seed', piles(fresh) === piles(dealt));
  const shot = join(work, 'browser-deal.png');
  writeFileSync(shot, await page.screenshot());
  let shotOk = true;
  try {
    execFileSync(shotcheck, [String(width), String(height), shot], { stdio: 'inherit' });
  } catch {
    shotOk = false;
  }
  check('the screenshot of the fresh deal is the page\'s size and not blank', shotOk);
  let sameShot = true;
  try {
    // Text is drawn by the same fonts through another build of the renderer: a few edges differ.
    execFileSync(shotcheck, ['--compare', shot, join(work, 'desktop-deal.png'), '2'], { stdio: 'inherit' });
  } catch {
    sameShot = false;
  }
  check('the browser draws the fresh deal as the desktop does', sameShot);

  // The saved game comes back with its own short deal onto the table; this is the table once it is there.
  const resumed = async (before) => {
    await page.waitForTable();
    await page.waitForState(`JSON.stringify(s.piles) === ${JSON.stringify(piles(before))}`, 15000).catch(() => {});
    return page.state();
  };

  await page.playLines(thirds[0]);
  const beforeCrash = await page.waitStored();
  check('the first third of the line plays by touch', beforeCrash.moves > 0 && !beforeCrash.isWin,
    `${beforeCrash.moves} moves of ${moves.length}`);
  await page.crashAndReopen(url);
  const afterCrash = await resumed(beforeCrash);
  check('a tab that crashed after a move (nothing saved on the way out) comes back at that move',
    piles(afterCrash) === piles(beforeCrash) && afterCrash.moves === beforeCrash.moves,
    `moves ${afterCrash.moves}, before ${beforeCrash.moves}`);

  await page.playLines(thirds[1]);
  const before = await page.state();
  await page.toBackground();
  await page.reload();
  const after = await resumed(before);
  check('a reload after the page went to the background brings the game back from IndexedDB',
    piles(after) === piles(before), `moves ${after.moves}, before ${before.moves}`);

  await page.playLines(thirds[2]);
  const end = await page.waitFor('Module.ccall("solitaire_state", "string") && ' +
    'JSON.parse(Module.ccall("solitaire_state", "string")).isWin', 20000).catch(() => false);
  check('the rest of the line wins the game', Boolean(end));

  // The phone turned: the canvas follows the window and the table is laid out in landscape.
  await page.page.send('Emulation.setDeviceMetricsOverride', { width: height, height: width, deviceScaleFactor: 1, mobile: true });
  const turned = await page.waitFor(`Module.canvas.width === ${height} && Module.canvas.height === ${width}`, 10000)
    .catch(() => false);
  await page.nextFrames(30);
  const landscape = join(work, 'browser-landscape.png');
  writeFileSync(landscape, await page.screenshot());
  let landscapeOk = Boolean(turned);
  try {
    execFileSync(shotcheck, [String(height), String(width), landscape], { stdio: 'inherit' });
  } catch {
    landscapeOk = false;
  }
  check('turned to landscape, the canvas follows the window and shows the table', landscapeOk);
  if (failures > 0) {
    console.log(page.page.console.slice(-30).join('\n'));
  }
} catch (error) {
  // What the page showed when it went wrong, beside the test's other files.
  writeFileSync(join(work, 'failure.png'), await page.screenshot().catch(() => Buffer.alloc(0)));
  console.log(await page.state().then((state) => 'open screens: ' + JSON.stringify(state.dialogs)).catch(() => ''));
  check(`the game plays on: ${error.message.split('\n')[0]}`, false);
  console.log(error.message);
} finally {
  await browser.close();
  server.close();
}
console.log(`${passes} passed, ${failures} failed`);
process.exit(failures > 0 ? 1 : 0);
