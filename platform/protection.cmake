# Protected values: the installation key setting and the string encryption service.
pelorn_add(CORE
  SOURCES SecretKeySetting.cpp SshUtil.cpp
  HEADERS SecretKeySetting.h SshUtil.h
)
