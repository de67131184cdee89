/*
 * Gathers the engine headers and lifts their common names into the global namespace, so that game
 * code can write them unqualified. A global game type with one of these names would clash wherever
 * this header is included. The field's size is set here too.
 */
#pragma once

// The engine's names that the game uses everywhere.

#include "engine/display/AssetManager.h"
#include "engine/display/Button.h"
#include "engine/display/MovieClip.h"
#include "engine/display/TextField.h"
#include "engine/runtime/Runtime.h"

using engine::after;
using engine::Button;
using engine::Color;
using engine::DisplayObject;
using engine::Ease;
using engine::Frames;
using engine::HAlign;
using engine::hold;
using engine::Image;
using engine::Json;
using engine::MovieClip;
using engine::Owner;
using engine::Point;
using engine::Rect;
using engine::Sprite;
using engine::TextField;
using engine::TextStyle;
using engine::Texture;
using engine::TextureAtlas;
using engine::TouchEvent;
using engine::TouchPhase;
using engine::VAlign;

using std::chrono_literals::operator""ms;

constexpr int fieldWidth = 740;
constexpr int fieldHeight = 460;
