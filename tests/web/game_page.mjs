// The game's page in the browser, as a test or a benchmark touches it: waits for its first picture and its
// table, reads the table, and plays script lines ("button NAME", "tapstock", "tapcard S R", "dragcard S R
// PILE", "wait SECONDS") as real touches where the game says a finger goes. It waits for what the game says
// of itself (its table at rest, its save stored), never for a length of time: a loaded machine draws fewer
// frames a second, and a tap on a menu still sliding in misses it.
export class GamePage {
  constructor(page) {
    this.page = page;
  }

  open(options) {
    return this.page.open(options);
  }

  goto(url) {
    return this.page.goto(url);
  }

  waitFor(expression, timeoutMs) {
    return this.page.waitFor(expression, timeoutMs);
  }

  screenshot() {
    return this.page.screenshot();
  }

  async waitForFirstFrame() {
    await this.page.waitFor('typeof Module !== "undefined" && Module.calledRun && Module._solitaire_drawn_frames() > 0', 60000);
  }

  // The table is up once its menu's Game button can be tapped and stays put: the scene is built a frame
  // before it starts, and its menu bar then takes its place.
  async waitForTable() {
    await this.waitForFirstFrame();
    const where = 'Module.ccall("solitaire_gesture", "string", ["string"], ["button uiGameBtn"])';
    const end = Date.now() + 60000;
    for (let last = ''; Date.now() < end;) {
      const now = await this.page.waitFor(where, 60000);
      if (now === last) {
        await this.waitSettled();
        return;
      }
      last = now;
      await this.nextFrames(10);
    }
    throw new Error('the table did not settle');
  }

  async state() {
    return JSON.parse(await this.page.evaluate('Module.ccall("solitaire_state", "string")'));
  }

  // Waits until the table's state (as `s`) meets the condition, a JavaScript expression; returns the state.
  async waitForState(condition, timeoutMs = 30000) {
    return JSON.parse(await this.page.waitFor(`(() => { const text = Module.ccall("solitaire_state", "string");
      if (!text) return ""; const s = JSON.parse(text); return (${condition}) ? text : ""; })()`, timeoutMs));
  }

  // No card in flight, no dialog opening or closing, no deal or finish under way.
  waitSettled(timeoutMs = 30000) {
    return this.waitForState('s.settled', timeoutMs);
  }

  // The table as shown is in the store and the store has reached IndexedDB: the game's save after the last
  // move, and the sync that the save's commit started.
  waitStored(timeoutMs = 30000) {
    return this.waitForState('s.settled && s.saved && !Module.storeSyncing', timeoutMs);
  }

  // Lets the browser draw the next frames, so the game sees each touch in a frame of its own.
  async nextFrames(count = 2) {
    await this.page.evaluate(`new Promise((done) => { let left = ${count};
      const step = () => (--left <= 0 ? done(true) : requestAnimationFrame(step)); requestAnimationFrame(step); })`);
  }

  // The gesture the line names, in CSS pixels, once its object is on screen and stays put over a few frames
  // (a dialog plays its opening clip first).
  async settledGesture(line, timeoutMs = 20000) {
    const end = Date.now() + timeoutMs;
    for (let last = null; ;) {
      const now = await this.gesture(line, Math.max(1, end - Date.now()));
      if (last !== null && JSON.stringify(now) === JSON.stringify(last)) {
        return now;
      }
      if (Date.now() > end) {
        throw new Error(`${line}: its place on screen did not settle`);
      }
      last = now;
      await this.nextFrames(6);
    }
  }

  // The gesture the line names, in CSS pixels; waits for its object to appear.
  async gesture(line, timeoutMs = 20000) {
    const expression = `(() => { const frames = Module.ccall("solitaire_gesture", "string", ["string"], [${JSON.stringify(line)}]);
      if (!frames) return ""; const canvas = Module.canvas; const sx = canvas.clientWidth / canvas.width;
      const sy = canvas.clientHeight / canvas.height;
      return JSON.stringify(JSON.parse(frames).map((frame) => frame.map((s) => ({ type: s.type, x: s.x * sx, y: s.y * sy })))); })()`;
    return JSON.parse(await this.page.waitFor(expression, timeoutMs));
  }

  async touchGesture(frames) {
    for (const frame of frames) {
      for (const sample of frame) {
        await this.page.touch(sample.type, sample.x, sample.y);
      }
      await this.nextFrames();
    }
  }

  // A script's "wait" gives the cards time to land; here the game says when they have.
  async playLines(lines) {
    for (const line of lines) {
      const [command] = line.split(/\s+/);
      if (command === 'wait') {
        await this.waitSettled();
      } else if (command === 'button') {
        // A button may be on a dialog still opening.
        await this.waitSettled();
        await this.touchGesture(await this.settledGesture(line));
      } else {
        await this.touchGesture(await this.gesture(line));
      }
    }
  }

  // A new deal through the menu: Game once the table is at rest, New Game once the menu has slid in and
  // stopped, then the deal's flight to its end.
  async dealByTouch() {
    await this.waitSettled();
    await this.touchGesture(await this.settledGesture('button uiGameBtn'));
    await this.waitForState('s.settled && s.dialogs.includes("UIGameTipBox")');
    await this.touchGesture(await this.settledGesture('button uiNewGameBtn'));
    await this.waitForState('s.settled && !s.gameInit && s.dialogs.length === 0 && ' +
      's.piles.slice(7).reduce((sum, pile) => sum + pile.cards.length, 0) === 28');
  }

  // The page goes out of sight as when the player switches away, and its save reaches IndexedDB.
  async toBackground() {
    const synced = await this.page.evaluate('Module.storeSyncs || 0');
    await this.page.evaluate(`Object.defineProperty(document, "visibilityState", { value: "hidden", configurable: true });
      document.dispatchEvent(new Event("visibilitychange")); true`);
    await this.page.waitFor(`(Module.storeSyncs || 0) > ${synced} && !Module.storeSyncing`, 10000);
  }

  async reload() {
    await this.page.reload();
  }

  // The tab dies as when the phone's system kills it or it crashes: nothing runs on the way out (no page
  // hide, no save); then the page is opened again at url.
  async crashAndReopen(url) {
    // The renderer dies before it can answer.
    await Promise.race([this.page.send('Page.crash').catch(() => {}), new Promise((done) => setTimeout(done, 2000))]);
    await this.page.goto(url);
  }
}
