// An emulated touch phone: Chromium, driven through its debugging protocol, and the server of ./play --phone.
import { spawn } from "node:child_process";
import { EventEmitter, once } from "node:events";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";

export const screen = { width: 844, height: 390, deviceScaleFactor: 2, mobile: true };
const field = { width: 740, height: 460 };

export async function serve(folder) {
    const server = spawn("python3", ["tools/serve.py", folder, "0", "127.0.0.1"], { stdio: ["ignore", "pipe", "inherit"] });
    const [line] = await once(server.stdout, "data");
    return { address: String(line).match(/http:\S+/)[0], stop: () => server.kill() };
}

/** Emits each event of the protocol under its name, with its parameters and its session. */
export class Chromium extends EventEmitter {
    #profile = mkdtempSync(join(tmpdir(), "rustline-"));
    #process;
    #lastId = 0;

    constructor() {
        super();
        const flags = [
            "--headless", "--remote-debugging-pipe", `--user-data-dir=${this.#profile}`, "--no-first-run", "--mute-audio",
            "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
            "--disable-background-networking", "--disable-component-update", "--disable-sync", "--disable-quic",
            "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1",
            ...(process.getuid() === 0 ? ["--no-sandbox"] : []),
        ];
        this.setMaxListeners(0);
        this.#process = spawn("chromium", flags, { stdio: ["ignore", "ignore", "ignore", "pipe", "pipe"] });
        let unfinished = "";
        this.#process.stdio[4].setEncoding("utf8").on("data", (text) => {
            const messages = (unfinished + text).split("\0");
            unfinished = messages.pop();
            for (const message of messages.map((each) => JSON.parse(each))) {
                if (message.id) this.emit(`answer ${message.id}`, message);
                else this.emit(message.method, message.params, message.sessionId);
            }
        });
    }

    async send(method, params = {}, sessionId = undefined) {
        const id = ++this.#lastId;
        this.#process.stdio[3].write(JSON.stringify({ id, method, params, sessionId }) + "\0");
        const [{ result, error }] = await once(this, `answer ${id}`, { signal: AbortSignal.timeout(60_000) });
        if (error) throw new Error(`${method}: ${error.message}`);
        return result;
    }

    async stop() {
        this.#process.kill();
        await once(this.#process, "exit");
        rmSync(this.#profile, { recursive: true, force: true, maxRetries: 10 });
    }
}

/** Runs in the page before the game does, to count its frames and to get hold of its sound. */
function spy() {
    window.drawn = 0;
    window.soundsStarted = 0;
    const { clear } = WebGLRenderingContext.prototype;
    WebGLRenderingContext.prototype.clear = function (mask) {
        ++window.drawn;
        clear.call(this, mask);
    };
    const { start } = AudioBufferSourceNode.prototype;
    AudioBufferSourceNode.prototype.start = function (...when) {
        ++window.soundsStarted;
        window.audio = this.context;
        start.apply(this, when);
    };
}

/** One tab with storage of its own. Points are in field units. */
export class Phone {
    requests = [];
    bytesDownloaded = 0;
    log = [];
    errors = [];
    #chromium;
    #context;
    #target;
    #session;
    #fingers = new Map();

    /** `prepare` is a function that runs in the page ahead of its own scripts. */
    static async open(chromium, address, { prepare = () => {}, blocked = [] } = {}) {
        const phone = new Phone();
        await phone.#attach(chromium);
        await phone.send("Network.setBlockedURLs", { urls: blocked });
        await phone.send("Page.addScriptToEvaluateOnNewDocument", { source: `(${spy})(); (${prepare})();` });
        await phone.send("Page.navigate", { url: address });
        return phone;
    }

    async #attach(chromium) {
        this.#chromium = chromium;
        this.#context = await chromium.send("Target.createBrowserContext");
        this.#target = await chromium.send("Target.createTarget", { url: "about:blank", ...this.#context });
        this.#session = (await chromium.send("Target.attachToTarget", { ...this.#target, flatten: true })).sessionId;
        const on = (event, take) => chromium.on(event, (params, session) => session === this.#session && take(params));
        on("Network.requestWillBeSent", ({ request }) => this.requests.push(request.url));
        on("Network.dataReceived", ({ dataLength }) => (this.bytesDownloaded += dataLength));
        on("Runtime.consoleAPICalled", ({ args }) => this.log.push(args.map((each) => each.value).join(" ")));
        on("Runtime.exceptionThrown", ({ exceptionDetails }) => this.errors.push(JSON.stringify(exceptionDetails)));
        for (const domain of ["Page", "Network", "Runtime"]) await this.send(`${domain}.enable`);
        await this.send("Emulation.setDeviceMetricsOverride", screen);
        await this.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 5 });
    }

    send(method, params) {
        return this.#chromium.send(method, params, this.#session);
    }

    close() {
        return this.#chromium.send("Target.disposeBrowserContext", this.#context);
    }

    async evaluate(expression) {
        const answer = await this.send("Runtime.evaluate", { expression, returnByValue: true, awaitPromise: true });
        if (answer.exceptionDetails) throw new Error(`${expression}: ${answer.result.description}`);
        return answer.result.value;
    }

    /** Gives the expression's value as soon as it is truthy. */
    async until(expression) {
        for (const deadline = Date.now() + 60_000; Date.now() < deadline; await sleep(15)) {
            const value = await this.evaluate(expression);
            if (value) return value;
        }
        throw new Error(`Never true: ${expression}\n${[...this.log, ...this.errors].join("\n")}`);
    }

    /** Counts the game's own frames, so that a slow machine only makes the test slower. */
    async frames(count) {
        await this.until(`window.drawn >= ${(await this.evaluate("window.drawn ?? 0")) + count}`);
    }

    async reload() {
        await this.evaluate("window.stale = true");
        await this.send("Page.reload");
        await this.until("!window.stale && window.drawn");
    }

    /** Brings another tab to the front, and gives a function that brings this one back. */
    async hide() {
        const other = await this.#chromium.send("Target.createTarget", { url: "about:blank", ...this.#context });
        await this.#chromium.send("Target.activateTarget", other);
        await this.until("document.hidden");
        return () => this.#chromium.send("Target.activateTarget", this.#target);
    }

    /** Puts a finger down, or moves it when it is down already. */
    hold(id, x, y) {
        const type = this.#fingers.has(id) ? "touchMove" : "touchStart";
        this.#fingers.set(id, { id, x: (x * screen.width) / field.width, y: (y * screen.height) / field.height });
        return this.send("Input.dispatchTouchEvent", { type, touchPoints: [...this.#fingers.values()] });
    }

    lift(id) {
        const touchPoints = [this.#fingers.get(id)];
        this.#fingers.delete(id);
        return this.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints });
    }

    async tap(x, y, id = 0) {
        await this.hold(id, x, y);
        await this.lift(id);
    }

    store(name) {
        return this.evaluate(`JSON.parse(localStorage.getItem("rustline/${name}.json"))`);
    }

    /** A PNG in base 64. */
    async picture() {
        return (await this.send("Page.captureScreenshot")).data;
    }
}
