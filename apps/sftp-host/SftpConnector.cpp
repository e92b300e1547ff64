#include "SftpConnector.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QTimer>

#include <condition_variable>
#include <mutex>
#include <optional>

namespace pelorn::host {

struct SftpConnector::Result {
  std::unique_ptr<SftpConnection> connection;
  std::string startFolder;
  std::string error;
};

namespace {
// One question handed to the user-interface thread, and its answer.
template <typename Answer>
struct Question {
  std::mutex mutex;
  std::condition_variable answered;
  std::optional<Answer> answer;
};

// On the attempt's thread: posts `ask` to the user-interface thread and waits for what it
// returns; nothing (and the question dropped if not yet asked) once the attempt is aborted.
// What the question uses is its own (`ask` holds the prompts), not the connector's: the window
// may end the attempt, and destroy the connector, while the question is open.
template <typename Answer>
std::optional<Answer> AskOnUiThread(const std::shared_ptr<const SftpConnectAbort>& abort, std::function<Answer()> ask) {
  auto question = std::make_shared<Question<Answer>>();
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [question, abort, ask = std::move(ask)] {
        if (abort->Aborted()) return;
        Answer answer = ask();
        std::lock_guard<std::mutex> lock(question->mutex);
        question->answer = std::move(answer);
        question->answered.notify_all();
      },
      Qt::QueuedConnection);
  std::unique_lock<std::mutex> lock(question->mutex);
  while (!question->answer && !abort->Aborted())
    question->answered.wait_for(lock, std::chrono::milliseconds(50));
  return question->answer;
}
}  // namespace

SftpConnector::SftpConnector(SftpTarget target, SftpOptions options, SftpPrompts prompts, Done done)
    : m_target(std::move(target)),
      m_options(std::move(options)),
      m_prompts(std::make_shared<const SftpPrompts>(std::move(prompts))),
      m_done(std::move(done)),
      m_abort(std::make_shared<SftpConnectAbort>()),
      m_context(std::make_unique<QObject>()),
      m_worker(std::make_unique<HostWorker>(HostWorker::Mode::Thread)) {
  m_worker->Run([this] {
    auto result = std::make_shared<Result>();
    const SftpPrompts asked = AskedFromWorker();
    result->connection = SftpConnection::Open(m_target, m_options, asked, result->error, m_abort.get());
    // The login's folder is the server's answer too: asked here, not on the window's thread.
    if (result->connection) result->startFolder = result->connection->StartFolder();
    m_abort->Forget();
    m_worker->Post([this, result] { Deliver(result); });
  });
}

SftpConnector::~SftpConnector() {
  m_abort->Abort();
  m_worker->Quit();  // the attempt has ended; a result not delivered goes with the worker
}

SftpPrompts SftpConnector::AskedFromWorker() {
  SftpPrompts asked;
  if (m_prompts->trustNewHostKey)
    asked.trustNewHostKey = [prompts = m_prompts, abort = m_abort](const HostKeyQuestion& question) {
      return AskOnUiThread<bool>(abort, [prompts, question] { return prompts->trustNewHostKey(question); })
          .value_or(false);
    };
  if (m_prompts->askSecret)
    asked.askSecret = [prompts = m_prompts, abort = m_abort](const std::string& text, SecretText& answer) {
      // The secret crosses in a wiped buffer of its own; only a given answer is taken.
      auto secret = std::make_shared<SecretText>();
      const bool given =
          AskOnUiThread<bool>(abort, [prompts, text, secret] { return prompts->askSecret(text, *secret); }).value_or(false);
      return given && !abort->Aborted() && answer.Assign({secret->c_str(), secret->size()});
    };
  return asked;
}

void SftpConnector::Deliver(std::shared_ptr<Result> result) {
  // Run apart from the worker's own delivery, so that `m_done` may destroy the connector.
  QTimer::singleShot(0, m_context.get(), [this, result] {
    const Done done = m_done;
    done(std::move(result->connection), result->startFolder, result->error);
  });
}

}  // namespace pelorn::host
