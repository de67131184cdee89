// The browser version in build/web, on an emulated phone. Run by ./test --phone.
import assert from "node:assert/strict";
import { after, afterEach, before, test } from "node:test";
import { setTimeout as sleep } from "node:timers/promises";

import { Chromium, Phone, screen, serve } from "./phone.mjs";

const keys = {
    play: [650, 155],
    music: [655, 18],
    firstSlot: [190, 360],
    lastPanel: [480, 440],
    comicNext: [700, 300],
    helpNext: [530, 250],
};
const shownMessage = `!cover.hidden && message.textContent`;

let server, chromium, phone;

before(async () => {
    server = await serve("build/web");
    chromium = new Chromium();
});
afterEach(() => phone.close());
after(async () => {
    server.stop();
    await chromium.stop();
});

async function openMenu(options) {
    phone = await Phone.open(chromium, server.address, options);
    await phone.frames(45);
}

async function press(key, framesAfter) {
    await phone.tap(...key);
    await phone.frames(framesAfter);
}

/** Sweeps one finger up and down the strip while another pecks at the field, until the slot has money. */
async function fightForACoin() {
    for (let step = 0; step < 1500; ++step) {
        await phone.hold(1, 40, 280 + 60 * Math.sin(step / 20));
        // The help pages come back once in the middle of the fight.
        const spot = step % 10 === 0 ? keys.helpNext : [260 + ((step * 47) % 460), 230 + ((step * 31) % 120)];
        await phone.tap(...spot, 2);
        await phone.frames(1);
        if ((await phone.store("profile_1")).myMoney > 0) return phone.lift(1);
    }
    assert.fail("No coin was collected");
}

test("a new player earns money with two fingers, and has it after a reload", async () => {
    await openMenu();
    assert.equal(await phone.evaluate("game.width"), screen.width * screen.deviceScaleFactor);
    assert.ok(phone.bytesDownloaded > 1e6 && phone.bytesDownloaded < 30e6, `${phone.bytesDownloaded} bytes`);

    await press(keys.play, 45);
    await press(keys.firstSlot, 45);
    for (let picture = 0; picture < 11; ++picture) await press(keys.lastPanel, 2);
    await phone.frames(35);
    await press(keys.comicNext, 30);
    await fightForACoin();
    assert.deepEqual(await phone.evaluate("[scrollX, scrollY, visualViewport.scale, `${getSelection()}`]"), [0, 0, 1, ""]);
    assert.ok(await phone.evaluate("soundsStarted > 5"));

    await phone.hide().then((show) => show());
    const { myMoney } = await phone.store("profile_1");
    await phone.reload();
    await phone.frames(45);
    await press(keys.play, 45);
    await press(keys.firstSlot, 60);
    assert.ok((await phone.store("profile_1")).myMoney >= myMoney);
    assert.deepEqual([...phone.errors, ...phone.log], []);
    assert.deepEqual(phone.requests.filter((url) => !url.startsWith(server.address) && !url.startsWith("data:")), []);
});

test("sound waits for a touch, and hiding the page stops it and the frames and writes the stores", async () => {
    await openMenu();
    await phone.until("window.audio?.state === 'suspended'");
    await press([300, 200], 1);
    await phone.until("audio.state === 'running'");

    // With the clock held, the write that comes twice a second never falls due.
    await phone.evaluate("{ const now = performance.now(); performance.now = () => now; }");
    await phone.frames(2);
    await press(keys.music, 20);
    assert.notEqual((await phone.store("allProfile"))?.musicOn, false);
    const show = await phone.hide();
    assert.equal((await phone.store("allProfile")).musicOn, false);
    await phone.until("audio.state === 'suspended'");
    const drawn = await phone.evaluate("drawn");
    await sleep(500);
    assert.equal(await phone.evaluate("drawn"), drawn);

    await show();
    await phone.frames(5);
    await phone.until("audio.state === 'running'");
});

test("the picture is whole again after a lost context", async () => {
    await openMenu();
    await press(keys.play, 45);
    const whole = await phone.picture();
    await phone.evaluate(`window.fault = game.getContext("webgl").getExtension("WEBGL_lose_context"); fault.loseContext()`);
    await sleep(300);
    assert.ok((await phone.picture()) !== whole);
    await phone.evaluate("fault.restoreContext()");
    await phone.frames(3);
    assert.ok((await phone.picture()) === whole);
});

test("it runs 30 frames a second whatever the display's refresh rate", async () => {
    const prepare = () => {
        window.requestAnimationFrame = (callback) => (window.refresh = callback);
    };
    phone = await Phone.open(chromium, server.address, { prepare });
    await phone.until("!!window.refresh");
    for (const [round, rate] of [50, 60, 144].entries()) {
        const oneSecond = `drawn = 0; for (let i = 0; i < ${rate}; ++i) refresh(1000 * (${round} + i / ${rate})); drawn`;
        const frames = await phone.evaluate(oneSecond);
        assert.ok(Math.abs(frames - 30) <= 1, `${frames} frames at ${rate} Hz`);
    }
});

test("with no WebGL the page says so", async () => {
    const prepare = () => (HTMLCanvasElement.prototype.getContext = () => null);
    phone = await Phone.open(chromium, server.address, { prepare });
    assert.match(await phone.until(`window.message && ${shownMessage}`), /WebGL/);
});

test("after a failed download the page says so", async () => {
    phone = await Phone.open(chromium, server.address, { blocked: ["*assets.bin"] });
    assert.match(await phone.until(`window.message && ${shownMessage}`), /download failed/);
});

test("it plays on with storage refused and sounds that cannot be decoded", async () => {
    const prepare = () => {
        Object.defineProperty(window, "localStorage", { get: () => { throw new DOMException("Refused"); } });
        AudioContext.prototype.decodeAudioData = () => Promise.reject(new DOMException("Unknown format"));
    };
    await openMenu({ prepare });
    await press(keys.music, 45);
    assert.equal(phone.log.filter((line) => line.includes("Cannot write allProfile.json")).length, 1);
    assert.equal(await phone.evaluate(shownMessage), false);
    assert.deepEqual(phone.errors, []);
});

test("a damaged store is set aside", async () => {
    await openMenu({ prepare: () => localStorage.setItem("rustline/profile_2.json", '{"levelOpen":') });
    assert.equal(await phone.evaluate(`localStorage["rustline/profile_2.json.damaged-1"]`), '{"levelOpen":');
});
