#pragma once

#include "core/singleton.h"
#include "table/move.h"

#include <optional>
#include <string>
#include <vector>

// The stack of the game's move records; adding a record scores it and counts the move.
class MoveHistory : public Singleton<MoveHistory> {
public:
    // Scores the record (filling in its score), counts the move and pushes it.
    void Add(Move move);
    // The newest record, taken off, counting the undo as a move; nothing (and nothing counted) when empty.
    std::optional<Move> Pop();
    // How many records there are.
    int Count() const { return static_cast<int>(moveList.size()); }
    // Forgets every record (a new game or a restart).
    void Clear() {
        moveList.clear();
        ++revision_;
    }
    // Goes up with every change of the records: whoever stores the table can tell that a move was made
    // or taken back since it last looked.
    unsigned Revision() const { return revision_; }
    const std::vector<Move>& Get() const { return moveList; }
    // The preference key of the history.
    static std::string saveDataName() { return "MoveHistory"; }
    // The records as a JSON array, oldest first.
    std::string ToJsonString() const;
    // Replaces the records by those in data; damaged text changes nothing and returns false.
    bool FromJsonString(const std::string& data);

protected:
    std::vector<Move> moveList;
    unsigned revision_ = 0;
};
