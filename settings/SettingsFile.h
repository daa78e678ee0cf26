#pragma once

#include "game/modTavik.h"
#include "platform/TextFile.h"

#include <QPixmap>

#include <optional>

constexpr char SettingsFile[] = "Tavik.ini";

/// What the settings file says about the main window, in twips. What it does not name is absent.
struct WindowSettings {
    std::optional<float> width;
    std::optional<float> height;
    std::optional<float> quizTop;
    std::optional<float> quizLeft;
    QPixmap quizPicture;
};

/// Applies the file's "Key: value" lines to the state, in order. The first line that cannot be applied ends
/// the reading without a message, and what came before it stays. A missing file changes nothing.
WindowSettings ReadSettings(const QString& path, GameState& state);

/// Replaces the file with the values that the defaults editor has collected in the state.
WriteResult WriteSettings(const QString& path, const GameState& state);

/// Expert when that word occurs anywhere in the text, in any letter case.
Level LevelNamedIn(const QString& text);
QString LevelName(int difficulty);
