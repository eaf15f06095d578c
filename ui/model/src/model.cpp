// The facade and the model come here.
