#include "app/handler_errors.h"

#include <QMessageBox>
#include <iostream>
#include <set>

namespace lumora {
namespace {

std::set<std::string>& texts_shown() {
  static std::set<std::string> shown;
  return shown;
}

int g_boxes_shown = 0;

}  // namespace

void report_handler_failure(const std::string& where, const std::string& what) {
  std::cerr << "lumora: " << where << ": " << what << std::endl;
  if (!texts_shown().insert(what).second) return;
  ++g_boxes_shown;
  auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Lumora"),
                              QString::fromStdString("Something went wrong (" + where + "):\n" + what +
                                                     "\n\nLumora keeps running."),
                              QMessageBox::Ok);
  box->setObjectName(QStringLiteral("lumoraFailureBox"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setModal(false);
  box->show();
}

int handler_failure_boxes_shown() { return g_boxes_shown; }

}  // namespace lumora
