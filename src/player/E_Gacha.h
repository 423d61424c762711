#pragma once

// Kind of draw of the gacha screen.
enum class E_Gacha { card = 0, weapon = 1, horse = 2, treasure = 3 };
