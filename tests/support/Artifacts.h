// Where tests put their grabs: the folder named by KX_ARTIFACTS (the test
// helpers set it), else the build's own artifacts folder, compiled in. Never
// the working folder, which may be the source tree.
#pragma once

#include <QDir>
#include <QString>

#ifndef KX_ARTIFACTS_DIR
#error "KX_ARTIFACTS_DIR must name the build's artifacts folder"
#endif

inline QString ArtifactDir()
{
    QString dir = qEnvironmentVariable("KX_ARTIFACTS");
    if (dir.isEmpty()) dir = QStringLiteral(KX_ARTIFACTS_DIR);
    QDir().mkpath(dir);
    return dir;
}

inline QString ArtifactPath(const QString& name)
{
    return ArtifactDir() + QLatin1Char('/') + name;
}
