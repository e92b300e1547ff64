#pragma once
// The words of a login's questions: each names the account it is for, so a person who has
// several sessions open knows which server asks, and a question asked again says why.
#include <string>

namespace pelorn::host {

// The question for `account` ("user@host") made from the server's own (a password question
// sends "Password:", a second factor "Verification code: "): "Password for user@host:". A
// prefix "(user@host) " the server put in is dropped; an empty question is "Answer for
// user@host:". Control and invisible format characters of the server's text are dropped
// (a line break stays). `retry`: the last answer was refused, and the question says so first.
std::string LoginQuestion(const std::string& account, const std::string& serverQuestion, bool retry);

}  // namespace pelorn::host
