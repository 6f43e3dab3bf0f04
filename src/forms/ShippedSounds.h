#pragma once
// The OK and error sounds shipped inside the module (resources of the screens library), used
// when the station has no sound file of its own.

namespace forms {

inline constexpr char somOkEmbutido[] = ":/sounds/ok.wav";
inline constexpr char somErroEmbutido[] = ":/sounds/erro.wav";

} // namespace forms
