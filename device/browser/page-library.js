// The functions of Page.h. `Module.pack`, `Module.page` and `Module.sound` come from page/loader.js.
mergeInto(LibraryManager.library, {
    $storageKey: function (name) {
        return "rustline/" + UTF8ToString(name);
    },

    page_pack_size: function () {
        return Module.pack.length;
    },
    page_take_pack: function (into) {
        HEAPU8.set(Module.pack, into);
        Module.pack = null;
    },
    page_started: function () {
        Module.page.started();
    },
    page_fail: function (line) {
        Module.page.fail(UTF8ToString(line));
    },
    page_open: function (address) {
        window.open(UTF8ToString(address), "_blank", "noopener");
    },

    // Even naming localStorage throws where the browser refuses it.
    storage_read__deps: ["$storageKey", "malloc"],
    storage_read: function (name) {
        try {
            const text = localStorage.getItem(storageKey(name));
            return text === null ? 0 : allocateUTF8(text);
        } catch (refusal) {
            return 0;
        }
    },
    storage_write__deps: ["$storageKey"],
    storage_write: function (name, text) {
        try {
            localStorage.setItem(storageKey(name), UTF8ToString(text));
            return true;
        } catch (refusal) {
            return false;
        }
    },
    storage_remove__deps: ["$storageKey"],
    storage_remove: function (name) {
        try {
            localStorage.removeItem(storageKey(name));
            return true;
        } catch (refusal) {
            return false;
        }
    },

    sound_play: function (channel, ogg, size, volume, startSeconds, music, loop) {
        const read = () => HEAPU8.slice(ogg, ogg + size).buffer;
        return Module.sound.play(channel, { id: ogg, read }, { volume, startSeconds, music: !!music, loop: !!loop });
    },
    sound_stop: function (channel) {
        Module.sound.stop(channel);
    },
    sound_set_volume: function (channel, volume) {
        Module.sound.setVolume(channel, volume);
    },
    sound_is_playing: function (channel) {
        return Module.sound.isPlaying(channel);
    },
});
