#pragma once

// What the piles and cards ask of the game above them: whether the player may touch the table, and what a
// finished move means for the game. The controller implements it; the table knows nothing more of it.
class TableHost {
public:
    virtual ~TableHost() = default;

    // Whether the cards may react to the player (no win shown, no animation that owns the table).
    virtual bool Clickable() const = 0;
    // A move ended: true when it won the game.
    virtual bool CheckGameWin() = 0;
    // A move ended without a win: offer or withdraw the automatic finish.
    virtual bool CheckGamePoint() = 0;
    // The cards the stock turns over per tap in the game on the table (its own draw mode, 1 or 3).
    virtual int DrawCount() const = 0;
};
