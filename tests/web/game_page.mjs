// The game's page in the browser, as a test or a benchmark touches it: waits for its first picture and its
// table, reads the table, and plays script lines ("button NAME", "tapstock", "tapcard S R", "dragcard S R
// PILE", "wait SECONDS") as real touches where the game says a finger goes.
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

  async playLines(lines) {
    for (const line of lines) {
      const [command, value] = line.split(/\s+/);
      if (command === 'wait') {
        await new Promise((done) => setTimeout(done, Number(value) * 1000));
      } else {
        // A card's place is settled by the line's own waits; a button may be on a dialog still opening.
        await this.touchGesture(command === 'button' ? await this.settledGesture(line) : await this.gesture(line));
      }
    }
  }

  // A new deal through the menu: Game, then New Game, then the deal's flight. A tap that a loaded machine
  // delivers while the menu is still moving is tried again, as a player would tap again.
  async dealByTouch() {
    for (let attempt = 0; attempt < 5; ++attempt) {
      const state = await this.state();
      if (state.piles.slice(7).reduce((sum, pile) => sum + pile.cards.length, 0) === 28 && state.dialogs.length === 0) {
        return;
      }
      const newGame = await this.page.evaluate('Module.ccall("solitaire_gesture", "string", ["string"], ["button uiNewGameBtn"])');
      if (newGame) {
        await this.playLines(['button uiNewGameBtn', 'wait 4']);
      } else {
        await this.playLines(['button uiGameBtn', 'wait 1']);
      }
    }
    throw new Error('no deal came after five taps');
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
}
