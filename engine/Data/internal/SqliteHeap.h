#pragma once

namespace Engine::SqliteHeap {

// Gives SQLite its memory from free lists by size (a RecyclingHeap), so a store that commits the
// same kind of change every frame stops allocating after its first commits: SQLite frees and
// asks again for its statement, page and journal buffers on every transaction. Must come before
// SQLite initialises; called again, or too late, it changes nothing (too late is logged once).
void Install();

}  // namespace Engine::SqliteHeap
