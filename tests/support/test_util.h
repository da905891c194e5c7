#pragma once

#include <QApplication>
#include <QCoroTask>
#include <QDialog>
#include <QLabel>
#include <QTest>

#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace kalvo::test {

namespace detail {
template <class T>
QCoro::Task<void> capture(QCoro::Task<T> task, std::optional<T>* out, std::exception_ptr* error, bool* done) {
    try {
        out->emplace(co_await std::move(task));
    } catch (...) {
        *error = std::current_exception();
    }
    *done = true;
}
inline QCoro::Task<void> captureVoid(QCoro::Task<void> task, std::exception_ptr* error, bool* done) {
    try {
        co_await std::move(task);
    } catch (...) {
        *error = std::current_exception();
    }
    *done = true;
}
} // namespace detail

// Runs the event loop until the task completes; returns its value or rethrows its error.
template <class T> T await(QCoro::Task<T> task, int timeoutMs = 10000) {
    std::exception_ptr error;
    bool done = false;
    if constexpr (std::is_void_v<T>) {
        auto t = detail::captureVoid(std::move(task), &error, &done);
        if (!QTest::qWaitFor([&] { return done; }, timeoutMs))
            throw std::runtime_error("task timed out");
        if (error)
            std::rethrow_exception(error);
    } else {
        std::optional<T> out;
        auto t = detail::capture(std::move(task), &out, &error, &done);
        if (!QTest::qWaitFor([&] { return done; }, timeoutMs))
            throw std::runtime_error("task timed out");
        if (error)
            std::rethrow_exception(error);
        return std::move(*out);
    }
}

// The error text a task fails with, or an empty string when it succeeds.
template <class T> QString failureOf(QCoro::Task<T> task) {
    try {
        await(std::move(task));
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

// The top-most open dialog or sheet in the window of anyInWindow, or null.
inline QDialog* openDialog(QWidget* anyInWindow) {
    QWidget* window = anyInWindow->window();
    QDialog* top = nullptr;
    for (QWidget* scrim : window->findChildren<QWidget*>(QStringLiteral("kalvoModalScrim"), Qt::FindDirectChildrenOnly)) {
        if (!scrim->isVisible())
            continue;
        for (QDialog* d : scrim->findChildren<QDialog*>(Qt::FindDirectChildrenOnly)) {
            if (d->isVisible())
                top = d; // children are listed in creation order: the last is on top
        }
    }
    return top;
}

// Clicks the scrim beside the top-most dialog or sheet (an outside click).
inline void clickOutside(QWidget* anyInWindow) {
    QDialog* dialog = openDialog(anyInWindow);
    if (!dialog)
        return;
    QTest::mouseClick(dialog->parentWidget(), Qt::LeftButton, {}, QPoint(2, 2));
}

// The text of the snackbar shown in the window of anyInWindow, or an empty string.
inline QString snackbarText(QWidget* anyInWindow) {
    QWidget* window = anyInWindow->window();
    for (QLabel* bar : window->findChildren<QLabel*>(QStringLiteral("kalvoSnackbar"), Qt::FindDirectChildrenOnly)) {
        if (bar->isVisible())
            return bar->text();
    }
    return {};
}

} // namespace kalvo::test
