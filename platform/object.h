#pragma once

#include <QObject>

// The sender of every event the program handles.
using TObject = QObject;
