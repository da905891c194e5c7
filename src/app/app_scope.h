#pragma once

#include "platform/platform.h"

#include <QObject>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace kalvo {

class AppDatabase;

// Holds a plain object (a service that is not a QObject) as a cell of the scope.
template <class T> class ScopeHolder : public QObject {
public:
    template <class... Args> explicit ScopeHolder(Args&&... args) : value(std::forward<Args>(args)...) {}
    T value;
};

// Owns every state cell of the application. A cell is made on first use and lives until the scope goes (the end
// of the application); cells are destroyed in reverse order of creation, so a cell never outlives what it was
// built from. The platform services are not owned.
class AppScope : public QObject {
    Q_OBJECT
public:
    explicit AppScope(const Platform& platform, QObject* parent = nullptr);
    ~AppScope() override;

    const Platform& platform() const { return _platform; }

    // The cell under name, made by make() (which returns a std::unique_ptr<T>) on first use.
    template <class T, class Make> T& cell(const char* name, Make make) {
        auto it = _cells.find(name);
        if (it != _cells.end())
            return *static_cast<T*>(it->second);
        std::unique_ptr<T> made = make();
        T* raw = made.get();
        _owned.push_back(std::move(made));
        _cells.emplace(name, raw);
        return *raw;
    }

private:
    Platform _platform;
    std::vector<std::unique_ptr<QObject>> _owned;
    std::unordered_map<std::string, QObject*> _cells;
};

// The one store of the run: the file kalvo_aac.sqlite in the documents folder, opened by its first query.
AppDatabase& databaseProvider(AppScope& scope);

} // namespace kalvo
