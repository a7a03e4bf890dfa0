// Collects the warnings written while it lives, from any thread.
#pragma once

#include <QStringList>
#include <QtGlobal>
#include <mutex>

namespace testutil {

// Installs a process-wide Qt message handler that appends warning texts to one static,
// mutex-guarded list, which each new object empties; lifetimes must nest, because the destructor
// puts back the handler found at construction.
class Warnings {
 public:
  Warnings() : FPrevious(qInstallMessageHandler(&Warnings::Collect)) {
    const std::lock_guard lock(Mutex);
    All.clear();
  }
  ~Warnings() { qInstallMessageHandler(FPrevious); }
  Warnings(const Warnings&) = delete;
  Warnings& operator=(const Warnings&) = delete;
  static QStringList Taken() {
    const std::lock_guard lock(Mutex);
    return All;
  }

 private:
  static void Collect(QtMsgType type, const QMessageLogContext&, const QString& text) {
    // Other message types are dropped, not passed on to the previous handler.
    if (type != QtWarningMsg) return;
    const std::lock_guard lock(Mutex);
    All << text;
  }
  static inline std::mutex Mutex;
  static inline QStringList All;
  QtMessageHandler FPrevious;
};

}  // namespace testutil
