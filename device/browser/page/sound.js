const masterGain = 1.1;
const mostChannels = 48;

/** The game's sound channels on Web Audio. Browsers allow no sound before the first touch. */
export class Sound {
    #context = window.AudioContext ? new AudioContext() : null;
    #output = null;
    #touched = false;
    #effects = new Map();
    /** Decoded music is large, so only the last track is kept. */
    #music = new Map();
    #channels = new Map();

    constructor() {
        if (!this.#context) return;
        const limiter = new DynamicsCompressorNode(this.#context, { threshold: -4, knee: 0, ratio: 20, attack: 0.001 });
        this.#output = new GainNode(this.#context, { gain: masterGain });
        this.#output.connect(limiter).connect(this.#context.destination);

        const onTouch = () => {
            this.#touched = true;
            this.#followPage();
        };
        for (const type of ["touchstart", "touchend", "mousedown", "keydown"]) addEventListener(type, onTouch, true);
        document.addEventListener("visibilitychange", () => this.#followPage());
        this.#followPage();
    }

    /** `ogg` has an `id` and gives its bytes by `read()`. Music waits for the first touch; an effect does not. */
    play(number, ogg, { volume, startSeconds, music, loop }) {
        if (!this.#context || (!music && (!this.#touched || this.#channels.size >= mostChannels))) return false;
        const channel = { gain: new GainNode(this.#context, { gain: volume }), source: null };
        this.#channels.set(number, channel);
        this.#decode(ogg, music).then((buffer) => {
            if (!this.#channels.has(number)) return;
            if (!buffer) {
                // Music that cannot be decoded stays on as silence, or the game would start it again every frame.
                if (!music) this.stop(number);
                return;
            }
            channel.source = new AudioBufferSourceNode(this.#context, { buffer, loop });
            channel.source.onended = () => this.stop(number);
            channel.source.connect(channel.gain).connect(this.#output);
            channel.source.start(0, startSeconds);
        });
        return true;
    }

    stop(number) {
        const channel = this.#channels.get(number);
        this.#channels.delete(number);
        channel?.source?.stop();
        channel?.gain.disconnect();
    }

    setVolume(number, volume) {
        const channel = this.#channels.get(number);
        if (channel) channel.gain.gain.value = volume;
    }

    isPlaying(number) {
        return this.#channels.has(number);
    }

    #decode(ogg, music) {
        const cache = music ? this.#music : this.#effects;
        if (!cache.has(ogg.id)) {
            if (music) cache.clear();
            const silence = (error) => console.warn(`A sound cannot be decoded: ${error}`);
            cache.set(ogg.id, this.#context.decodeAudioData(ogg.read()).catch(silence));
        }
        return cache.get(ogg.id);
    }

    #followPage() {
        if (this.#touched && !document.hidden) this.#context.resume();
        else this.#context.suspend();
    }
}
