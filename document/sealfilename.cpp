/*
 * Completes file names from dialog filters and compares paths, touching the disk only in
 * isSameFile.
 */
#include "document/sealfilename.h"

#include <QFileInfo>
#include <QRegularExpression>

QString filterSuffix(const QString &filter)
{
    // The capture ends at white space, semicolon, parenthesis or star: "(*.png *.jpg)" gives
    // "png", "*.*" no match.
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([^\\s;()*]+)"));
    const QRegularExpressionMatch match = pattern.match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString withFilterSuffix(const QString &name, const QString &filter)
{
    const QString suffix = filterSuffix(filter);
    if (name.isEmpty() || suffix.isEmpty())
        return name;
    const QString fileName = QFileInfo(name).fileName();
    // A path ending in a slash has no file name and stays unchanged.
    if (fileName.isEmpty() || !QFileInfo(fileName).suffix().isEmpty())
        return name;
    // "名称." has no suffix either; the stop it ends with is not doubled.
    if (name.endsWith(QLatin1Char('.')))
        return name + suffix;
    return name + QLatin1Char('.') + suffix;
}

bool isSameFile(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QFileInfo first(a);
    const QFileInfo second(b);
    // canonicalFilePath is empty for a missing file, so two different missing files would compare
    // equal.
    if (first.exists() && second.exists())
        return first.canonicalFilePath() == second.canonicalFilePath();
    return first.absoluteFilePath() == second.absoluteFilePath();
}
