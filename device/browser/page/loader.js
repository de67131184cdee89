// Downloads the game with a progress bar and starts it, or says in one line why it cannot.
import { Sound } from "./sound.js";

const element = (id) => document.getElementById(id);

const page = {
    started() {
        element("cover").hidden = true;
    },
    /** The first reason given is the one that stays. */
    fail(line) {
        element("message").textContent ||= line;
        element("cover").hidden = element("message").hidden = false;
        element("bar").hidden = true;
    },
};

let expectedBytes = 0;
let receivedBytes = 0;

async function download(file) {
    const response = await fetch(file);
    if (!response.ok) throw new Error(`${file}: ${response.status}`);
    expectedBytes += Number(response.headers.get("Content-Length"));
    const meter = new TransformStream({
        transform(chunk, out) {
            receivedBytes += chunk.length;
            element("progress").style.width = `${Math.min(100, (100 * receivedBytes) / expectedBytes)}%`;
            out.enqueue(chunk);
        },
    });
    return new Response(response.body.pipeThrough(meter).pipeThrough(new DecompressionStream("gzip"))).arrayBuffer();
}

function loadScript(file) {
    return new Promise((onload, onerror) => {
        document.head.append(Object.assign(document.createElement("script"), { src: file, onload, onerror }));
    });
}

async function start() {
    if (!window.WebAssembly || !window.DecompressionStream) return page.fail("This browser is too old for Rustline.");
    let pack, wasmBinary;
    try {
        [pack, wasmBinary] = await Promise.all([download("assets.bin"), download("code.bin"), loadScript("rustline.js")]);
    } catch (error) {
        console.error(error);
        return page.fail("The download failed. Reload the page to try again.");
    }
    const onAbort = () => page.fail("Rustline has stopped. Reload the page to go on.");
    await window.createRustline({ wasmBinary, pack: new Uint8Array(pack), page, sound: new Sound(), onAbort });
}

addEventListener("contextmenu", (event) => event.preventDefault());
start().catch((error) => page.fail(`Rustline cannot start: ${error.message}`));
