#pragma once

#include <QPrinter>
#include <memory>

// What the picture and print commands remember from one use to the next while the editor
// runs: the printer with its page setup, fitted or tiled printing, and the picture's area.
// The editor shares one among all its views; a view without one keeps its own.
class COutputSession {
public:
    COutputSession() = default;
    COutputSession(const COutputSession&) = delete;
    COutputSession& operator=(const COutputSession&) = delete;

    // Made on first use: finding the system's printers takes time the editor's start should
    // not spend.
    QPrinter* GetPrinter();

    // Tiled at 100 % over several pages instead of fitted on one.
    bool m_bTile = false;
    // Pictures show the part of the canvas the diagram covers instead of the whole canvas.
    bool m_bContentOnly = false;
    // The picture format's filter last chosen, 1 for the first.
    int m_nPictureFilter = 1;
    // How long a print or preview runs before its progress shows.
    int m_nProgressDelayMs = 500;

private:
    std::unique_ptr<QPrinter> m_pPrinter;
};
