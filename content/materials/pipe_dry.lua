-- The glass of an empty pipe on a pipe board: dark, with a little murk in it.
return Material { shader = "shaders/lit", properties = { _Color = "#434D54" } }
