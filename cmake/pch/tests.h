// Headers every test includes, compiled once for all tests (precompiled header).
#pragma once
#include "app.h"
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
