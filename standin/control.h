// The control channel's window and its commands.
#pragma once

namespace standin {

void CreateControlWindow();

}  // namespace standin
