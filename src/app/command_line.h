#pragma once

#include <QCoroTask>
#include <QString>

namespace kalvo {

class AppScope;

// What a command-line action did: whether it succeeded, and the one line it reports on standard error.
struct CommandOutcome {
    bool ok = false;
    QString message;
};

// `--import FILE`: makes a new profile of the file, whatever its kind, and makes it the active one, as the
// import buttons do; a board takes the active profile's language unless it names its own. Never asks.
QCoro::Task<CommandOutcome> importFromCommandLine(AppScope& scope, QString path);

// `--export FILE`: writes the active profile to FILE, as a board package when the name ends in ".obz", as a
// profile file when it ends in ".kalvo.json" (either in any case); any other name is refused. The file is
// replaced only when the whole export succeeded.
QCoro::Task<CommandOutcome> exportFromCommandLine(AppScope& scope, QString path);

// `--print FILE.pdf`: writes every page of the active profile's board to FILE as a PDF, on the paper of the
// system's locale, with the profile's label setting; any name not ending in ".pdf" is refused. The file is replaced
// only when the whole PDF was made.
QCoro::Task<CommandOutcome> printFromCommandLine(AppScope& scope, QString path);

} // namespace kalvo
