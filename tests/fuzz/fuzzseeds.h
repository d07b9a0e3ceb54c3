#ifndef FUZZSEEDS_H
#define FUZZSEEDS_H

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// The generated starting inputs of a fuzz target ("itemlist", "docfile", "picture"):
// named inputs in the target's own form (a first byte choosing the mode, then the
// bytes). Needs the application object.
QList<QPair<QString, QByteArray>> fuzzSeeds(const QString &target);
QStringList fuzzTargetNames();

#endif // FUZZSEEDS_H
