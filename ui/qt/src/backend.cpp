// The model's event loop on Qt: QApplication's loop (nested QEventLoops for nested loops),
// a zero-time QTimer for a pass after a wake, a QTimer for the next due timer tick, and the
// real dialogs for the modal popups. Blocking work runs on a worker thread while the UI
// thread waits in a loop that paints and ticks but takes no user input.
#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>

#include "internal.h"
#include "qxm/sys/clock.h"
#include "qxm/sys/paths.h"
#include "qxm/ui/qtview.h"

namespace qxm::ui::qt::detail {

namespace {

// Popups carry no character set of their own: they speak the language of the panel the
// user works in (the host sets the language's set on its panels' titles).
// The program's language decides; without one the popup follows the panel it covers.
int popupCharset() {
  int cs = VAL_CHARSET_DEFAULT;
  GetSystemAttribute(ATTR_LANGUAGE_CHARSET, &cs);
  return cs != VAL_CHARSET_DEFAULT ? cs : panelInt(GetActivePanel(), ATTR_TITLE_CHARSET, VAL_CHARSET_DEFAULT);
}

// The program's own text for a part of a platform popup (ATTR_POPUP_TEXTS), decoded; empty
// when the program gave none and the platform's stays.
QString popupText(int index) {
  std::string texts;
  if (GetSystemAttribute(ATTR_POPUP_TEXTS, &texts) < 0)
    return {};
  std::size_t start = 0;
  for (int i = 0; i < index; ++i) {
    start = texts.find('\n', start);
    if (start == std::string::npos)
      return {};
    ++start;
  }
  const std::size_t end = texts.find('\n', start);
  return decode(std::string_view(texts).substr(start, end == std::string::npos ? std::string::npos : end - start),
                popupCharset());
}

void setButtonText(QMessageBox *box, QMessageBox::StandardButton which, int index) {
  if (QAbstractButton *b = box->button(which); b && !popupText(index).isEmpty())
    b->setText(popupText(index));
}

// One piece of blocking work. done, looping and result are shared with the thread that runs
// it; loop is the UI thread's alone.
struct Job {
  const std::function<int()> *work = nullptr;
  std::mutex mutex;
  std::condition_variable finished;
  bool done = false;
  bool looping = false; // the UI thread waits in a loop: end it when done
  int result = 0;
  QEventLoop *loop = nullptr;
};

// Records the result and wakes the UI thread; a posted event, so that it cannot slip in
// between the UI thread's check and exec().
void finishJob(const std::shared_ptr<Job> &job, int result, QObject *waker) {
  bool post;
  {
    std::lock_guard<std::mutex> lock(job->mutex);
    job->result = result;
    job->done = true;
    post = job->looping;
  }
  job->finished.notify_all();
  if (post)
    QMetaObject::invokeMethod(
        waker,
        [job] {
          if (job->loop)
            job->loop->quit();
        },
        Qt::QueuedConnection);
}

// The thread that runs blocking work, one piece at a time, kept for the next piece.
class Worker {
public:
  explicit Worker(QObject *waker) : waker_(waker) {}
  ~Worker() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable())
      thread_.join();
  }
  Worker(const Worker &) = delete;
  Worker &operator=(const Worker &) = delete;

  // false while it runs another piece.
  bool start(const std::shared_ptr<Job> &job) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (job_)
      return false;
    if (!thread_.joinable())
      thread_ = std::thread([this] { serve(); });
    job_ = job;
    wake_.notify_all();
    return true;
  }

private:
  void serve() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return stop_ || job_; });
      if (!job_)
        return;
      std::shared_ptr<Job> job = job_;
      lock.unlock();
      const int r = (*job->work)();
      lock.lock();
      job_.reset(); // free for the next piece before this one is reported done
      lock.unlock();
      finishJob(job, r, waker_);
      lock.lock();
    }
  }

  QObject *waker_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::thread thread_;
  std::shared_ptr<Job> job_;
  bool stop_ = false;
};

// A transfer that ends this soon returns without a loop being run at all.
constexpr std::chrono::milliseconds kQuickWork{5};
// ... unless quick transfers have followed one another this long without a loop: a search
// over a full bus is hundreds of them, and the window must not stop painting meanwhile.
constexpr std::chrono::milliseconds kQuickWorkChain{40};

// The program's blocking pauses (qxm::sys::delay) wait as Delay() does, so that they do not
// stop painting either. A clock a test installed before stays in charge.
class PaintingSysClock final : public qxm::sys::Clock {
public:
  PaintingSysClock() : previous_(&qxm::sys::activeClock()) {
    qxm::sys::setClock(nullptr);
    system_ = &qxm::sys::activeClock();
    qxm::sys::setClock(this);
  }
  ~PaintingSysClock() override {
    if (&qxm::sys::activeClock() == this)
      qxm::sys::setClock(previous_ == system_ ? nullptr : previous_);
  }
  qxm::sys::TimePoint now() override { return previous_->now(); }
  void sleepFor(qxm::sys::Duration d) override {
    if (previous_ != system_ || !qxui::onUiThread())
      previous_->sleepFor(d);
    else
      Delay(std::chrono::duration<double>(d).count());
  }

private:
  qxm::sys::Clock *previous_;
  qxm::sys::Clock *system_ = nullptr;
};

// Keeps a popup over the window it belongs to: transient for it, centred on it, on its
// screen. Placed when it shows, once its size is known.
class PlaceOver final : public QObject {
public:
  PlaceOver(QWidget *popup, QWidget *over) : QObject(popup), popup_(popup), over_(over) {
    popup->installEventFilter(this);
  }
  bool eventFilter(QObject *object, QEvent *event) override {
    if (object == popup_ && event->type() == QEvent::Show)
      place();
    return false;
  }
  void place() {
    if (!over_) {
      const QScreen *screen = QGuiApplication::primaryScreen();
      if (screen) {
        QRect g(QPoint(0, 0), popup_->size().expandedTo(popup_->sizeHint()));
        g.moveCenter(screen->availableGeometry().center());
        popup_->move(g.topLeft());
      }
      return;
    }
    if (QWindow *own = popup_->windowHandle(); own && over_->windowHandle())
      own->setTransientParent(over_->windowHandle());
    QRect g(QPoint(0, 0), popup_->size().expandedTo(popup_->sizeHint()));
    g.moveCenter(over_->frameGeometry().center());
    if (const QScreen *screen = over_->screen()) {
      const QRect area = screen->availableGeometry();
      g.moveLeft(std::clamp(g.left(), area.left(), std::max(area.left(), area.right() - g.width())));
      g.moveTop(std::clamp(g.top(), area.top(), std::max(area.top(), area.bottom() - g.height())));
    }
    popup_->move(g.topLeft());
  }

private:
  QWidget *popup_;
  QPointer<QWidget> over_;
};

int popupMenuCount = 0;

// A modal popup has no Qt parent: timers and deferred calls run while it is open, and one
// that closes the panel it covers deletes that panel's widgets, which must not take the
// popup (owned here, on the caller's stack) with them.
template <class D, class... Args> std::unique_ptr<D> popup(Args &&...args) {
  auto d = std::make_unique<D>(std::forward<Args>(args)...);
  if constexpr (!std::is_same_v<D, QMenu>)
    placePopup(d.get());
  return d;
}

class QtBackend final : public qxui::LoopBackend {
public:
  QtBackend() {
    passTimer_.setSingleShot(true);
    passTimer_.setInterval(0);
    QObject::connect(&passTimer_, &QTimer::timeout, [this] { onPass(); });
    tickTimer_.setSingleShot(true);
    tickTimer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tickTimer_, &QTimer::timeout, [this] { onPass(); });
  }

  void run() override {
    QEventLoop loop;
    loops_.push_back(&loop);
    wake();
    while (!qxui::loop::quitRequested())
      loop.exec();
    loops_.pop_back();
    wake(); // an outer loop may have been asked to end meanwhile
  }

  void wake() override {
    if (!passTimer_.isActive())
      passTimer_.start();
  }

  int poll(int *, int *) override {
    // Waits a little for input so that a polling caller does not spin; inside a wait there
    // is no input to wait for.
    const bool inWait = qxui::loop::waitDepth() > 0;
    const auto flags = inWait ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents;
    QCoreApplication::processEvents(flags);
    QEventLoop wait;
    QTimer::singleShot(5, &wait, &QEventLoop::quit);
    wait.exec(flags);
    if (inWait)
      qxui::loop::waitPass();
    else
      qxui::loop::pass();
    armTick();
    return inWait ? -1 : 0;
  }

  void processEvents() override {
    lastLoop_ = std::chrono::steady_clock::now();
    if (qxui::loop::waitDepth() > 0) {
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
      qxui::loop::waitPass();
    } else {
      QCoreApplication::processEvents(QEventLoop::AllEvents);
      qxui::loop::pass();
    }
    armTick();
  }

  // The work runs on the worker thread; a wait inside a wait (a tick callback that calls
  // runBlocking while the worker is busy) gets a thread of its own, so that it never waits
  // for the work it interrupted. Callers that share a resource keep one call at a time
  // themselves (the host's bus does).
  int block(const std::function<int()> &work) override {
    auto job = std::make_shared<Job>();
    job->work = &work;
    std::thread spare;
    if (!worker_.start(job))
      spare = std::thread([job, waker = &waker_] { finishJob(job, (*job->work)(), waker); });
    bool quick;
    {
      std::unique_lock<std::mutex> lock(job->mutex);
      quick = job->finished.wait_for(lock, kQuickWork, [&job] { return job->done; });
      job->looping = !quick;
    }
    if (quick) {
      // Paint and ticks as in a longer wait, never the user's input: a click must not start
      // work between two transfers of the operation that is running.
      if (std::chrono::steady_clock::now() - lastLoop_ > kQuickWorkChain) {
        armTick();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        lastLoop_ = std::chrono::steady_clock::now();
      }
    } else {
      QEventLoop loop;
      job->loop = &loop;
      armTick();
      auto done = [&job] {
        std::lock_guard<std::mutex> lock(job->mutex);
        return job->done;
      };
      while (!done())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
      job->loop = nullptr;
      lastLoop_ = std::chrono::steady_clock::now();
    }
    if (spare.joinable())
      spare.join();
    afterWait();
    return job->result;
  }

  void delay(double seconds) override {
    if (!(seconds > 0))
      return;
    const auto ms = static_cast<qint64>(std::ceil(seconds * 1000.0));
    QDeadlineTimer deadline(ms, Qt::PreciseTimer);
    QEventLoop loop;
    QTimer end;
    end.setSingleShot(true);
    end.setTimerType(Qt::PreciseTimer);
    QObject::connect(&end, &QTimer::timeout, &loop, &QEventLoop::quit);
    armTick();
    while (!deadline.hasExpired()) {
      end.start(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
      loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    afterWait();
  }

  void callOnUiThread(const std::function<void()> &fn) override {
    QMetaObject::invokeMethod(
        &waker_, [&fn] { fn(); }, Qt::BlockingQueuedConnection);
  }

  int messagePopup(const char *title, const char *message) override {
    const int cs = popupCharset();
    auto box = popup<QMessageBox>(QMessageBox::NoIcon, decode(title, cs), decode(message, cs), QMessageBox::Ok);
    box->exec();
    return 0;
  }

  int confirmPopup(const char *title, const char *message) override {
    const int cs = popupCharset();
    auto box = popup<QMessageBox>(QMessageBox::Question, decode(title, cs), decode(message, cs),
                                  QMessageBox::Yes | QMessageBox::No);
    box->setDefaultButton(QMessageBox::Yes);
    setButtonText(box.get(), QMessageBox::Yes, VAL_POPUP_TEXT_YES);
    setButtonText(box.get(), QMessageBox::No, VAL_POPUP_TEXT_NO);
    return box->exec() == QMessageBox::Yes ? 1 : 0;
  }

  int promptPopup(const char *title, const char *message, std::string *response) override {
    const int cs = popupCharset();
    auto dlg = popup<QInputDialog>();
    dlg->setWindowTitle(decode(title, cs));
    dlg->setLabelText(decode(message, cs));
    dlg->setInputMode(QInputDialog::TextInput);
    if (dlg->exec() != QDialog::Accepted)
      return 0;
    *response = encode(dlg->textValue(), cs);
    return 1;
  }

  int fileSelectPopup(const qxui::FileSelectRequest &r, std::string *path) override {
    // Without a folder of the caller's the dialog opens in the program's data folder, never in
    // the folder the program happened to be started from.
    QString folder = fileName(r.defaultDirectory);
    if (folder.isEmpty())
      if (const auto data = qxm::sys::dataFolders(); data && std::filesystem::is_directory(data->program))
        folder = fileName(data->program.native());
    auto dlg = popup<QFileDialog>(nullptr, decode(r.title, popupCharset()), folder);
    const bool save = r.buttonLabel == VAL_SAVE_BUTTON;
    dlg->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QStringList filters;
    // "*.qxd;*.txt": one filter per pattern, the default file spec's first.
    for (const QString &f : fileName(r.fileTypeList).split(QLatin1Char(';'), Qt::SkipEmptyParts))
      filters << f.trimmed();
    // A default spec may come as a list ("*.bin;*.txt" or ";*.txt"): its first pattern.
    QString spec = fileName(r.defaultFileSpec);
    if (spec.contains(QLatin1Char(';')))
      spec = spec.split(QLatin1Char(';'), Qt::SkipEmptyParts).value(0).trimmed();
    if (spec.contains(QLatin1Char('*')))
      filters.prepend(spec);
    else if (!spec.isEmpty())
      dlg->selectFile(spec);
    if (!r.restrictExtension)
      filters << QStringLiteral("*");
    filters.removeDuplicates();
    dlg->setNameFilters(filters);
    if (save) {
      // A name typed without an extension gets the chosen filter's, as desktop save dialogs
      // do: "ostra1" under "*.txt" is saved as ostra1.txt, which the file plug-ins know.
      const auto suffixOf = [](const QString &filter) {
        const QString f = filter.trimmed();
        if (!f.startsWith(QLatin1String("*.")) || f.size() < 3 || f.indexOf(QLatin1Char('*'), 1) >= 0 ||
            f.contains(QLatin1Char('?')))
          return QString();
        return f.mid(2);
      };
      QFileDialog *d = dlg.get();
      d->setDefaultSuffix(suffixOf(filters.value(0)));
      QObject::connect(d, &QFileDialog::filterSelected, d,
                       [d, suffixOf](const QString &filter) { d->setDefaultSuffix(suffixOf(filter)); });
    }
    if (!r.allowMakeDirectory)
      dlg->setOption(QFileDialog::ReadOnly, !save);
    // The dialog speaks the program's language where the program gave its words.
    const std::pair<QFileDialog::DialogLabel, int> labels[] = {
        {QFileDialog::LookIn, VAL_POPUP_TEXT_LOOK_IN},
        {QFileDialog::FileName, VAL_POPUP_TEXT_FILE_NAME},
        {QFileDialog::FileType, VAL_POPUP_TEXT_FILE_TYPE},
        {QFileDialog::Accept, save ? VAL_POPUP_TEXT_SAVE : VAL_POPUP_TEXT_OPEN},
        {QFileDialog::Reject, VAL_POPUP_TEXT_CANCEL}};
    for (const auto &[label, index] : labels)
      if (const QString t = popupText(index); !t.isEmpty())
        dlg->setLabelText(label, t);
    if (dlg->exec() != QDialog::Accepted || dlg->selectedFiles().isEmpty())
      return 0;
    const QString chosen = dlg->selectedFiles().first();
    const QByteArray bytes = QFile::encodeName(chosen);
    *path = std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return QFileInfo::exists(chosen) ? 1 : 2;
  }

  int runPopupMenu(const qxui::PopupMenuRequest &r) override {
    ++popupMenuCount;
    auto menu = popup<QMenu>();
    fillMenu(menu.get(), r.menuBar, r.menu, true);
    QWidget *frame = panelWidget(r.panel);
    QPoint at(r.left, r.top);
    at = frame ? frame->mapToGlobal(at) : at;
    QAction *chosen = menu->exec(at);
    return chosen ? chosen->data().toInt() : 0;
  }

  void beep() override { QApplication::beep(); }

private:
  // When this thread last let the window's events through inside the program's waits.
  std::chrono::steady_clock::time_point lastLoop_ = std::chrono::steady_clock::now();
  // Deferred calls posted during a wait run in the next ordinary pass.
  void afterWait() {
    if (qxui::loop::deferredPending())
      wake();
    armTick();
  }

  void onPass() {
    if (qxui::loop::waitDepth() > 0) { // a wait: paint and ticks, nothing that re-enters
      qxui::loop::waitPass();
      armTick();
      return;
    }
    qxui::loop::pass();
    if (qxui::loop::quitRequested() && !loops_.empty())
      loops_.back()->quit();
    armTick();
  }

  void armTick() {
    const double t = qxui::loop::secondsToNextTick();
    if (t < 0) {
      tickTimer_.stop();
      return;
    }
    tickTimer_.start(static_cast<int>(std::ceil(t * 1000.0)));
  }

  QTimer passTimer_;
  QTimer tickTimer_;
  std::vector<QEventLoop *> loops_;
  QObject waker_; // lives on the UI thread: the workers' requests run there
  Worker worker_{&waker_};
  PaintingSysClock sysClock_;
};

} // namespace

int popupMenusRun() { return popupMenuCount; }

void placePopup(QWidget *popup) {
  QWidget *over = dialogParent();
  popup->winId(); // its window exists, to be made transient for the panel's
  new PlaceOver(popup, over ? over->window() : nullptr);
}

std::unique_ptr<qxui::LoopBackend> makeBackend() { return std::make_unique<QtBackend>(); }

} // namespace qxm::ui::qt::detail
