/*
 * Turns a parsed HTTP request into a call on the service and its result into an Answer. Route
 * splits and decodes the target and takes the token from the authorization header; a GET for a
 * chat channel or a watched database value then goes through Streamed, and the rest goes to Plain,
 * which replies once. The helpers that can refuse fill a Reply the caller passes in, and the route
 * returns that instead of calling the service. Tokens are passed on unchecked, as judging them is
 * left to the service. The stream registry is asked before a subscription is made and again when
 * it is entered.
 */
#include "backend/HttpRouter.h"

#include <utility>

#include "base/JsonDepth.h"
#include "backend/ServiceError.h"

namespace backend {

namespace {

// The rest of the path after the prefix, when it starts with it.
std::optional<std::string> After(const std::string& path, std::string_view prefix) {
  // A path shorter than the prefix compares as different, so no length check is needed before
  // substr.
  if (path.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
  return path.substr(prefix.size());
}

// One non-empty path segment: a function, log kind or chat channel name.
std::optional<std::string> Segment(const std::string& path, std::string_view prefix) {
  std::optional<std::string> rest = After(path, prefix);
  // A further slash means a longer path than the route has, so "/v1/chat/a/b" names no channel.
  if (!rest || rest->empty() || rest->find('/') != std::string::npos) return std::nullopt;
  return rest;
}

struct DatabaseTarget {
  std::string instance;
  std::string path;
};

// "/v1/db/{instance}/{path}" with a non-empty path.
std::optional<DatabaseTarget> DatabaseOf(const std::string& path) {
  std::optional<std::string> rest = After(path, "/v1/db/");
  if (!rest) return std::nullopt;
  std::size_t slash = rest->find('/');
  // Refuses an empty instance, a missing path and an empty path. "/v1/db/1/users/7" passes, as
  // instance "1" and path "users/7", the later slashes staying in the path.
  if (slash == 0 || slash == std::string::npos || slash + 1 == rest->size()) return std::nullopt;
  return DatabaseTarget{rest->substr(0, slash), rest->substr(slash + 1)};
}

// 1 or 2; 0 with the refusal for anything else.
int InstanceOf(const std::string& text, Reply& refusal) {
  if (text == "1" || text == "2") return text[0] - '0';
  refusal = Reply::Failure(
      ServiceError::NotFound("no database instance \"" + text + "\" (there are 1 and 2)"));
  return 0;
}

// The decoded value of one query parameter; empty when absent.
std::string QueryValue(std::string_view query, std::string_view name) {
  // The first parameter with the name wins, and names are decoded before they are compared.
  // "watch" and "watch=" both give an empty text, the same as when it is absent.
  while (!query.empty()) {
    std::size_t amp = query.find('&');
    std::string_view pair = query.substr(0, amp);
    std::size_t equals = pair.find('=');
    if (HttpRouter::Decode(pair.substr(0, equals)) == name) {
      return equals == std::string_view::npos ? std::string()
                                              : HttpRouter::Decode(pair.substr(equals + 1));
    }
    if (amp == std::string_view::npos) break;
    query.remove_prefix(amp + 1);
  }
  return std::string();
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

HttpRouter::HttpRouter(Service& service, StreamRegistry& streams)
    : service_(service), streams_(streams) {}

std::string HttpRouter::BodyText(const Reply& reply) {
  // Compact, with UTF-8 left unescaped. Bytes that are not valid UTF-8 become the replacement
  // character; with the default handler dump would throw and there would be no reply to send.
  return reply.body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string HttpRouter::Decode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    int high = -1, low = -1;
    // Needs two more characters after the percent sign: "%41" becomes "A" and both digits are
    // skipped, while "%4" and "%zz" stay as they are. A plus sign is not turned into a space.
    if (text[i] == '%' && i + 2 < text.size()) {
      high = HexDigit(text[i + 1]);
      low = HexDigit(text[i + 2]);
    }
    if (high >= 0 && low >= 0) {
      out.push_back(static_cast<char>(high * 16 + low));
      i += 2;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

std::string HttpRouter::TokenOf(std::string_view authorization) {
  static constexpr std::string_view kScheme = "bearer ";
  // The scheme alone, with nothing after its space, counts as no token.
  if (authorization.size() <= kScheme.size()) return std::string();
  for (std::size_t i = 0; i < kScheme.size(); ++i) {
    char c = authorization[i];
    // Only ASCII letters are lowered, so "Bearer" and "BEARER" both match whatever the locale.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != kScheme[i]) return std::string();
  }
  // The rest exactly as sent: anything beside the token makes it unknown.
  return std::string(authorization.substr(kScheme.size()));
}

std::optional<nlohmann::json> HttpRouter::BodyOf(const std::string& body, Reply& refusal) {
  if (body.empty()) {
    refusal = Reply::Failure(ServiceError::InvalidArgument("the request needs a JSON body"));
    return std::nullopt;
  }
  // Measured on the raw text, so a body nested too deeply is refused before a document is built
  // from it.
  if (!base::JsonDepth::Within(body)) {
    refusal = Reply::Failure(
        ServiceError::InvalidArgument("the body is " + base::JsonDepth::Refusal()));
    return std::nullopt;
  }
  // The false turns exceptions off: bad input comes back as a discarded value, which must be
  // tested before use.
  nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
  if (json.is_discarded()) {
    // The parser's own message would repeat the body; this one does not.
    refusal = Reply::Failure(ServiceError::InvalidArgument("the body is not valid JSON"));
    return std::nullopt;
  }
  return json;
}

HttpRouter::Answer HttpRouter::Route(const Request& request) {
  std::string_view target = request.target;
  std::size_t mark = target.find('?');
  // Decoded after the query is cut off, so an encoded question mark stays part of the path, but
  // before the routes are matched, so an encoded slash separates segments like a plain one.
  std::string path = Decode(target.substr(0, mark));
  std::string_view query =
      mark == std::string_view::npos ? std::string_view() : target.substr(mark + 1);
  std::string token = TokenOf(request.authorization);

  if (request.method == "GET") {
    std::optional<std::string> channel = Segment(path, "/v1/chat/");
    std::optional<DatabaseTarget> database = DatabaseOf(path);
    // Any value other than "1" leaves the request a plain read of the same path.
    bool watch = database && QueryValue(query, "watch") == "1";
    if (channel || watch) {
      Answer answer;
      // Asked first, so a full server does not have the service make a subscription that would be
      // dropped at once. It also comes before the instance check, so a full server gives this
      // refusal even for an unknown instance.
      if (std::optional<ServiceError> full = streams_.CheckRoom()) {
        answer.reply = Reply::Failure(*full);
        return answer;
      }
      if (channel) return Streamed(service_.SubscribeChat(token, *channel));
      int instance = InstanceOf(database->instance, answer.reply);
      if (instance == 0) return answer;
      return Streamed(service_.WatchValue(token, instance, database->path));
    }
  }
  Answer answer;
  answer.reply = Plain(request.method, path, token, request.body);
  return answer;
}

HttpRouter::Answer HttpRouter::Streamed(Stream stream) {
  Answer answer;
  answer.reply = stream.reply;
  // A reply that failed, or that carries no subscription, is sent as a plain answer and takes no
  // place in the registry.
  if (!stream.reply.ok() || !stream.events) return answer;
  // May still refuse after CheckRoom found room: only here is the user known, and other requests
  // may have entered in the meantime.
  if (std::optional<ServiceError> refused = streams_.Enter(stream.uid, stream.events)) {
    // No stream will take this subscription over, so it is closed here.
    stream.events->Close();
    answer.reply = Reply::Failure(*refused);
    return answer;
  }
  // Moved only after Enter has used both. An answer with events set has its place in the registry,
  // which has to be given back with Leave under the same uid and subscription.
  answer.events = std::move(stream.events);
  answer.uid = std::move(stream.uid);
  return answer;
}

Reply HttpRouter::Plain(const std::string& method, const std::string& path,
                        const std::string& token, const std::string& body) {
  // Filled by BodyOf or InstanceOf just when they return nothing, so it is returned only on those
  // paths.
  Reply refusal;
  if (method == "POST") {
    if (path == "/v1/provider/accounts") return service_.CreateProviderAccount();
    if (path == "/v1/auth/anonymous") return service_.SignInAnonymously();
    if (path == "/v1/auth/signout") return service_.SignOut(token);
    if (path == "/v1/auth/provider") {
      std::optional<nlohmann::json> json = BodyOf(body, refusal);
      return json ? service_.SignInWithProvider(*json) : refusal;
    }
    if (path == "/v1/auth/link") {
      std::optional<nlohmann::json> json = BodyOf(body, refusal);
      return json ? service_.LinkProvider(token, *json) : refusal;
    }
    if (path == "/v1/auth/profile") {
      std::optional<nlohmann::json> json = BodyOf(body, refusal);
      return json ? service_.UpdateProfile(token, *json) : refusal;
    }
    if (path == "/v1/analytics") {
      std::optional<nlohmann::json> json = BodyOf(body, refusal);
      return json ? service_.LogEvent(token, *json) : refusal;
    }
    if (std::optional<std::string> name = Segment(path, "/v1/functions/")) {
      std::optional<nlohmann::json> json = BodyOf(body, refusal);
      return json ? service_.CallFunction(token, *name, *json) : refusal;
    }
    if (std::optional<std::string> kind = Segment(path, "/v1/logs/")) {
      std::optional<nlohmann::json> json = BodyOf(body, refusal);
      return json ? service_.AppendLog(token, *kind, *json) : refusal;
    }
    if (std::optional<std::string> channel = Segment(path, "/v1/chat/")) {
      std::optional<nlohmann::json> json = BodyOf(body, refusal);
      return json ? service_.PublishChat(token, *channel, *json) : refusal;
    }
  } else if (method == "GET") {
    if (path == "/v1/auth/user") return service_.CurrentUser(token);
    if (path == "/v1/config") return service_.GetRemoteConfig();
  }
  // A GET that matched none of the fixed paths above arrives here as well; a POST never reaches
  // the database routes.
  if (method == "GET" || method == "PUT" || method == "DELETE") {
    if (std::optional<DatabaseTarget> database = DatabaseOf(path)) {
      int instance = InstanceOf(database->instance, refusal);
      if (instance == 0) return refusal;
      if (method == "GET") return service_.ReadValue(token, instance, database->path);
      if (method == "DELETE") return service_.RemoveValue(token, instance, database->path);
      // Read only for PUT, after the instance is known to be good, so a wrong instance is reported
      // before a bad body.
      std::optional<nlohmann::json> json = BodyOf(body, refusal);
      return json ? service_.WriteValue(token, instance, database->path, *json) : refusal;
    }
  }
  // A known path with the wrong method ends here too and gets the same not-found reply, which
  // shows the path in its decoded form.
  return Reply::Failure(ServiceError::NotFound("no route " + method + " " + path));
}

}  // namespace backend
