#include "printer/CPdfPrinter.h"

namespace dodezo {

void CPdfPrinter::ApplyPrintManagement() {}

} // namespace dodezo
