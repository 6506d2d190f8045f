/*
 * Runs HTTP transfers on one worker thread that drives a curl multi handle. Send checks the
 * address, wraps the request in a Transfer and queues it under the mutex. Run takes the queue,
 * sets up each transfer, lets curl advance them together, and has Finish turn each ended one into
 * the result for its completion. Only the queue and the stop flag are shared under the lock; a
 * Transfer belongs to the worker once taken from the queue.
 */
#include "platform/net/curl_http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <exception>
#include <map>
#include <mutex>

#include "platform/log.h"

namespace platform::net {
namespace {

// Global setup has to precede other curl use; call_once keeps clients built on different threads
// from running it twice.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Never below 1, because curl reads a time-out of 0 as a request for its default, not as an
// immediate one. 2.5 s gives 2500 and 0.0004 s gives 1.
long Milliseconds(double seconds) { return std::max(1L, static_cast<long>(seconds * 1000.0)); }

}  // namespace

// One request with the curl handle and buffers it needs. Curl keeps raw pointers to this object,
// its errorText and its header list, so it must stay at one address while the handle lives; the
// unique_ptr that owns it can move freely.
struct CurlHttpClient::Transfer {
    HttpRequest request;
    Completion done;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        // The handle goes first because it still refers to the header list.
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }

    static size_t Write(char* data, size_t size, size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        const size_t n = size * count;
        // Checked before appending, so body never grows past the cap. With a cap of 10 and 8 bytes
        // held, a chunk of 2 fits and a chunk of 3 is refused.
        if (t->body.size() + n > t->request.maxBodyBytes) {
            t->tooLarge = true;
            return 0;  // aborts the transfer (CURLE_WRITE_ERROR)
        }
        t->body.append(data, n);
        return n;
    }

    bool Setup() {
        easy = curl_easy_init();
        if (!easy) return false;
        // The same list governs redirects, so an httpsOnly request cannot be sent on to an http
        // address.
        const char* schemes = request.httpsOnly ? "https" : "http,https";
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, schemes);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, schemes);
        // With maxRedirects at 0 or less, a 3xx answer is returned as the result instead of being
        // followed. The clamp below matters because curl takes -1 as unlimited.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request.maxRedirects > 0 ? 1L : 0L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(std::max(request.maxRedirects, 0)));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(request.timeoutSeconds));
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(request.timeoutSeconds));
        // Lets curl refuse an answer whose announced length is over the cap; Write covers answers
        // that announce none or grow when decoded.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));
        // Keeps curl from using signals for time-outs, which do not suit a process with several
        // threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");  // the cap counts decoded bytes
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "cardgame");
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Write);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        if (request.method == HttpMethod::Head) curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
        // curl_slist_append copies the text, so the temporary string may go at once.
        for (const auto& [name, value] : request.headers) headers = curl_slist_append(headers, (name + ": " + value).c_str());
        if (headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        return true;
    }

    HttpResult Finish(CURLcode code) {
        HttpResult result;
        long status = 0;
        // Read before the outcome is chosen, so a failed transfer still reports a status if one
        // had arrived; otherwise it stays 0.
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        result.status = static_cast<int>(status);
        // Prefers curl's detailed message and falls back to the general text for the code when the
        // buffer is empty.
        const std::string why = errorText[0] ? errorText : curl_easy_strerror(code);
        switch (code) {
            case CURLE_OK: {
                result.outcome = HttpResult::Outcome::Ok;
                char* type = nullptr;
                // The pointer belongs to the easy handle, so the text is copied into the result;
                // it is null when the answer had no content type.
                if (curl_easy_getinfo(easy, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type) result.contentType = type;
                result.body = std::move(body);
                return result;
            }
            case CURLE_OPERATION_TIMEDOUT:
                result.outcome = HttpResult::Outcome::TimedOut;
                result.error = "no answer within " + std::to_string(Milliseconds(request.timeoutSeconds)) + " ms";
                return result;
            case CURLE_FILESIZE_EXCEEDED:
                result.outcome = HttpResult::Outcome::TooLarge;
                break;
            case CURLE_WRITE_ERROR:
                // Curl reports the same code for Write's refusal and for other write failures; the
                // flag tells them apart.
                result.outcome = tooLarge ? HttpResult::Outcome::TooLarge : HttpResult::Outcome::Failed;
                break;
            case CURLE_UNSUPPORTED_PROTOCOL:
            case CURLE_URL_MALFORMAT:
                result.outcome = HttpResult::Outcome::BadUrl;
                result.error = "address refused: " + why;
                return result;
            default:
                result.outcome = HttpResult::Outcome::Failed;
                result.error = why;
                return result;
        }
        if (result.outcome == HttpResult::Outcome::TooLarge)
            result.error = "the answer is larger than " + std::to_string(request.maxBodyBytes) + " bytes";
        else
            result.error = why;
        return result;
    }
};

CurlHttpClient::CurlHttpClient() {
    GlobalInit();
    // The multi handle must exist before the thread starts, since Run reads it at once.
    multi_ = curl_multi_init();
    worker_ = std::thread([this] { Run(); });
}

CurlHttpClient::~CurlHttpClient() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // Ends a poll in progress, so the join need not wait out its interval. The multi handle is
    // freed only after the join because the worker uses it until then. A completion must not
    // destroy its own client: a thread cannot join itself.
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    worker_.join();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void CurlHttpClient::Send(HttpRequest request, Completion done) {
    if (!IsAllowedUrl(request.url, request.httpsOnly)) {
        HttpResult refused;
        refused.outcome = HttpResult::Outcome::BadUrl;
        refused.error = std::string("address refused: not an ") + (request.httpsOnly ? "https" : "http(s)") +
                        " address: '" + request.url.substr(0, 200) + "'";
        if (done) done(std::move(refused));
        return;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    transfer->done = std::move(done);
    {
        std::lock_guard lock(mutex_);
        incoming_.push_back(std::move(transfer));
    }
    // A wakeup sent while the worker is not polling is remembered by curl and ends the next poll
    // at once, so a request queued just before the poll is not delayed.
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void CurlHttpClient::Run() {
    auto* multi = static_cast<CURLM*>(multi_);
    std::map<CURL*, std::unique_ptr<Transfer>> running;
    const auto complete = [](Transfer& t, HttpResult result) {
        if (!t.done) return;
        // An exception leaving the thread function would terminate the process, so it is logged
        // here and the other transfers go on.
        try {
            t.done(std::move(result));
        } catch (const std::exception& e) {
            Log::Error(std::string("http: a completion failed: ") + e.what());
        } catch (...) {
            Log::Error("http: a completion failed");
        }
    };
    for (;;) {
        std::vector<std::unique_ptr<Transfer>> added;
        {
            // Held only for the swap, so setup and completions run unlocked and a completion may
            // call Send again. On stopping, requests still queued are dropped without a
            // completion.
            std::lock_guard lock(mutex_);
            if (stopping_) break;
            added.swap(incoming_);
        }
        for (auto& t : added) {
            if (!t->Setup() || curl_multi_add_handle(multi, t->easy) != CURLM_OK) {
                HttpResult failed;
                failed.error = "cannot start the request";
                complete(*t, std::move(failed));
                continue;
            }
            CURL* easy = t->easy;
            running.emplace(easy, std::move(t));
        }
        int active = 0;
        curl_multi_perform(multi, &active);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            auto it = running.find(message->easy_handle);
            if (it == running.end()) continue;
            std::unique_ptr<Transfer> t = std::move(it->second);
            running.erase(it);
            curl_multi_remove_handle(multi, t->easy);
            complete(*t, t->Finish(message->data.result));
        }
        // Sleeps until a socket is ready, a curl timer is due, a wakeup comes or one second
        // passes.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    // Handles must leave the multi handle before the map frees them and before the destructor
    // cleans it up.
    for (auto& [easy, t] : running) curl_multi_remove_handle(multi, easy);
}

}  // namespace platform::net
