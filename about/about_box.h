#pragma once

// Opens the About box, or brings the open one to the front.
void AboutMe();
