// The fixture of the delivered-content tests: a copy of the data.dat that the build delivered, so that
// nothing a test does reaches it, and the check of a recording.
#pragma once

#include "content_builder/wave_file.h"
#include "core/database_schema.h"
#include "platform/database/connection.h"
#include "support/built_delivery.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class DeliveredContent : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_copy.isValid());
        const QString copy = m_copy.filePath(QStringLiteral("data.dat"));
        ASSERT_TRUE(QFile::copy(testsupport::deliveredDatabase(program.path()), copy));
        db.open(copy, core::kConnectString);
    }

    int count(const QString& sql, const platform::db::Params& params = {}) {
        return db.scalar(sql, params).toInt();
    }

    // The recording as a PCM wave of a usable length that is not silent; empty when it is all right.
    static QString recordingFault(const QString& path, bool speech = true) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("missing");
        const std::optional<content::PcmWave> wave = content::parseWave(file.readAll());
        if (!wave)
            return QStringLiteral("not a 16-bit mono PCM wave");
        if (speech && (wave->seconds() < 0.2 || wave->seconds() > 3.0))
            return QStringLiteral("%1 s long").arg(wave->seconds());
        if (speech && wave->peak() < 1000)
            return QStringLiteral("silent");
        return {};
    }

    const QDir program{QStringLiteral(TARVENIX_PROGRAM_DIR)};
    QTemporaryDir m_copy;
    platform::db::Connection db;
};
