// The form in which a secret may be written out: enough to tell two apart, never enough to use one.
#pragma once

#include <string>
#include <string_view>

namespace sdk {

// "****" followed by the last four characters; just "****" for a secret of four or fewer,
// and "" for none. The length of the secret is not shown.
std::string MaskSecret(std::string_view secret);

}  // namespace sdk
