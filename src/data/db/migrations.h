#pragma once

namespace kalvo {

class DbSession;

// The three steps of opening: creation of a new file, upgrade of an older one, and the step that runs before every
// opening completes.
struct Migrations {
    static void onCreate(DbSession& s);
    static void onUpgrade(DbSession& s, int from);
    // Each statement on its own; a failure (normally "duplicate column") is ignored.
    static void beforeOpen(DbSession& s);
    // Lookup indexes for the queries the screens run on every change; optional, so a failure is ignored.
    static void ensureIndexes(DbSession& s);
};

} // namespace kalvo
