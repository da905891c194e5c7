// The floor for the start-up figures: a bare Qt Widgets window that paints one line of text. Prints
// "first frame: N ms" (since the process started) once that paint has been flushed, and quits.
#include "core/process_clock.h"

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

const auto kStaticStart = std::chrono::steady_clock::now();

class Line : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).drawText(rect(), Qt::AlignCenter, QStringLiteral("Kalvo AAC"));
        if (!_reported) {
            _reported = true;
            QTimer::singleShot(0, this, [] {
                std::fprintf(stderr, "first frame: %lld ms\n",
                             static_cast<long long>(kalvo::millisecondsSinceProcessStart(kStaticStart)));
                QApplication::quit();
            });
        }
    }

private:
    bool _reported = false;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Line window;
    window.resize(1024, 768);
    window.show();
    return app.exec();
}
