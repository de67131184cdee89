#pragma once

#include <cstddef>

// What the C++ side asks of the web page. page-library.js implements it.
extern "C" {

size_t page_pack_size();
/// Hands the downloaded asset pack over; the page lets go of its copy.
void page_take_pack(char* into);
/// Takes the progress bar away.
void page_started();
/// Replaces the game with one line of text.
void page_fail(const char* line);
void page_open(const char* address);

/// To be freed by the caller; null when there is no such item or storage is refused.
char* storage_read(const char* name);
bool storage_write(const char* name, const char* text);
bool storage_remove(const char* name);

bool sound_play(int channel, const char* ogg, size_t size, double volume, double startSeconds, bool music, bool loop);
void sound_stop(int channel);
void sound_set_volume(int channel, double volume);
bool sound_is_playing(int channel);
}
