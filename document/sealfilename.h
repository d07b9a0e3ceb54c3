#ifndef SEALFILENAME_H
#define SEALFILENAME_H

#include <QString>

// The first suffix a file-dialog filter offers ("印章文件(*.qhz)" gives "qhz"); empty
// when the filter names none.
QString filterSuffix(const QString &filter);

// The name with the filter's suffix added when its file name has no suffix yet, as a
// file dialog with that default suffix does: a document typed as "合同章" is saved as
// "合同章.qhz", so that the open dialogs and the library still list it. Empty names
// (a cancelled dialog) and names that have a suffix stay as they are.
QString withFilterSuffix(const QString &name, const QString &filter);

// True when both names lead to the same file: the same file through links and relative
// paths when it exists, the same absolute path when it does not. Empty names match nothing.
bool isSameFile(const QString &a, const QString &b);

#endif // SEALFILENAME_H
