#include "data/repositories/new_profile_rows.h"

#include "data/db/app_database.h"

namespace kalvo {

// A plain function: the transaction body must not capture a coroutine's parameters.
QCoro::Task<void> insertNewProfile(AppDatabase& db, std::shared_ptr<const NewProfileRows> rows) {
    return db.transaction([rows](DbSession& s) {
        s.insert(rows->profile);
        s.insert(rows->board);
        for (const auto& p : rows->pages)
            s.insert(p);
        for (const auto& b : rows->buttons)
            s.insert(b);
        for (const auto& o : rows->options)
            s.insert(o);
    });
}

} // namespace kalvo
