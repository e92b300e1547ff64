#pragma once
// A GoogleTest case with its own OpenSSH server (SshdServer), started in SetUp in the case's
// temporary folder; the case is skipped where sshd is not installed.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <string>

#include "SshdFixture.h"

namespace pelorn::test {

class SshdTest : public ::testing::Test {
 protected:
  // Lines a case adds to the server's sshd_config.
  virtual std::string ExtraConfig() const { return {}; }

  void SetUp() override {
    std::string error;
    const SshdServer::Started started = m_server.Start(m_dir.path().toStdString(), error, ExtraConfig());
    if (started == SshdServer::Started::NotInstalled) GTEST_SKIP() << "openssh-server is not installed";
    ASSERT_EQ(started, SshdServer::Started::Yes) << error;
  }

  QTemporaryDir m_dir;
  SshdServer m_server;
};

}  // namespace pelorn::test
